// How the chef area reads its hired chef.

#include "buildings/production/chef_area.h"
#include "characters/staff/chef.h"

platform::Ref<baseRoleScript> chefAreaScript::chefRole() const { return _chefScript; }

int chefAreaScript::chefAdUniId() const {
    auto* chef = _chefScript.tryGet();
    return chef ? chef->adChefUniId : 0;
}
