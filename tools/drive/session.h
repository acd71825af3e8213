#pragma once
// One conversation with the driver: a JSON object a line in, one reply a line out, flushed. A bad line
// gets an error reply and the session goes on; the end of input quits the game in order.

#include <iosfwd>
#include <string>
#include <string_view>

#include "drive/drive_context.h"

namespace drive {

class Session {
public:
    explicit Session(host::GameHost& game) : context_(game) {}

    /// The reply to one request line, without the line break.
    std::string handle(std::string_view line);
    /// Answers every line of `in` on `out`, then stops the game.
    void serve(std::istream& in, std::ostream& out);

    DriveContext& context() { return context_; }

private:
    DriveContext context_;
};

}  // namespace drive
