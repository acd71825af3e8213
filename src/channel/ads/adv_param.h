#pragma once
// AdvParam: reading the `param` that an ad result brings back. The phone side returns it as it was sent,
// but it is outside input all the same: it is read without throwing, range-checked, and looked up in its
// table before anything is granted for it.
//
//     auto quest = AdvParam::row(result.param, db::get_quest_db);   // nullptr: grant nothing
//     auto choice = AdvParam::number(result.param, 1, 2);           // nullopt: grant nothing

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class AdvParam {
public:
    /// The longest param that is read at all; ids and numbers are far shorter.
    static constexpr std::size_t kMaxLength = 32;

    /// A whole decimal number (an optional "-", then digits only) within [min, max], else nothing.
    static std::optional<int32_t> number(std::string_view text, int32_t min, int32_t max);
    /// A table key: 1 to kMaxLength letters, digits, "_" or "-"; else nothing.
    static std::optional<std::string> key(std::string_view text);

    /// The row that a well-formed key names in a table, through the table's getter (db::get_..._db);
    /// nullptr when the key is malformed or has no row.
    template <class Getter>
    static auto row(std::string_view text, Getter getter) -> decltype(getter(std::string())) {
        auto k = key(text);
        if (!k) return nullptr;
        return getter(*k);
    }
};
