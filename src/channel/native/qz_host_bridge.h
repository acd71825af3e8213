#pragma once
// The phone side of the SDK as the game sees it: a class on the other side of the bridge that takes command
// texts and is told which object and method receive its replies. The host installs the implementation for
// the run before the game starts; a run without one sends into nothing.

#include <memory>
#include <string>

class QZHostBridge {
public:
    virtual ~QZHostBridge() = default;

    /// Names the scene object and its method to which replies are delivered.
    virtual void setReceiver(const std::string& objectName, const std::string& methodName) = 0;
    /// One command text, a whole JSON envelope.
    virtual void receiveFromHost(const std::string& text) = 0;

    /// Makes `side` the phone side of the running engine.
    static void install(std::shared_ptr<QZHostBridge> side);
    /// The installed phone side, or none.
    static std::shared_ptr<QZHostBridge> open();
};
