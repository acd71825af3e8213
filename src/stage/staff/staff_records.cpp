/*
 * Looks up ability rows for the staff managers and gives the two hire records their field lists. A
 * lookup turns type and level into text keys, picks the table by role type and copies the row it
 * finds into one plain struct, so callers need not know the table's own row type.
 */
#include "stage/staff/staff_records.h"

#include "framework/data/db.h"
#include "platform/core/record_impl.h"

RECORD_FIELDS(AdChefInfo, uniId, roleId, exprieTime, chefCount)
RECORD_FIELDS(AdAssistantInfo, uniId, roleId, exprieTime, chefCount)

namespace {
// The two overloads let the view template take a pointId held as text or as a number.
std::string text(const std::string& id) { return id; }
std::string text(int32_t id) { return std::to_string(id); }

template <class Row>
std::optional<StaffAbilityRow> view(const Row* row) {
    if (!row) return std::nullopt;
    return StaffAbilityRow{row->value, row->bLast, row->upgradeCostAmount, row->adMoneyAmount, text(row->pointId)};
}
}  // namespace

std::optional<StaffAbilityRow> staffAbilityRow(AbilityTable table, int ablityType, int level) {
    auto type = std::to_string(ablityType);
    auto lv = std::to_string(level);
    switch (table) {
        case AbilityTable::chef:
            return view(db::get_chef_ablity_level_db(type, lv));
        case AbilityTable::front:
            return view(db::get_front_assistant_ablity_level_db(type, lv));
        case AbilityTable::back:
            return view(db::get_back_assistant_ablity_level_db(type, lv));
        case AbilityTable::mainRole:
            return view(db::get_main_role_ablity_level_db(type, lv));
    }
    return std::nullopt;
}
