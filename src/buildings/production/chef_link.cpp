// How the chef area reads its hired chef.

#include "buildings/production/chef_area.h"
#include "characters/base_role_script.h"

platform::Ref<baseRoleScript> chefAreaScript::chefRole() const { return {}; }
int chefAreaScript::chefAdUniId() const { return 0; }
