// SPDX-License-Identifier: BSD-3-Clause
#include <RozO/RozO.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <vector>

namespace RozO {

const Port::XUID RefCounted::IID = {{0x0FB84605, 0xF3524653, 0x946A2CDD, 0xA6C16E80}};

Interface::~Interface() = default;

namespace {

struct Registry
{
    std::mutex mutex;
    std::set<std::string> libraries;
    std::map<Port::XUID, std::function<RefCounted*()>> creators;
};

// Never destroyed: components held in static objects may still use the registry while the program exits.
Registry& registry()
{
    static Registry* instance = new Registry;
    return *instance;
}

} // namespace

void Factory::RegisterLibraryFactory(const std::string& name)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.libraries.insert(name);
}

// Loading a library by a bare name would search LD_LIBRARY_PATH and whatever else the loader is told, so a
// planted file could run inside the program. Libraries are linked in and announce themselves instead.
bool Factory::LoadLibraryFactory(const std::string& name)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    return r.libraries.count(name) != 0;
}

void Factory::RegisterClass(const Port::XUID& clsid, std::function<RefCounted*()> creator)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    if (creator)
        r.creators[clsid] = std::move(creator);
    else
        r.creators.erase(clsid);
}

void Factory::UnregisterClass(const Port::XUID& clsid)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.creators.erase(clsid);
}

RefCounted* Factory::CreateInstanceRef(const Port::XUID& clsid)
{
    std::function<RefCounted*()> creator;
    {
        Registry& r = registry();
        std::lock_guard<std::mutex> lock(r.mutex);
        const auto found = r.creators.find(clsid);
        if (found == r.creators.end())
            return nullptr;
        creator = found->second;
    }
    // Called unlocked: a constructor may itself use the registry.
    return creator();
}

void Factory::Reset()
{
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.libraries.clear();
    r.creators.clear();
}

// The lock is held while components answer QueryInterface, so that a component cannot be unregistered and
// destroyed by another thread in the middle of being asked; it is recursive because a component may consult
// the table from its own QueryInterface.
struct InstanceTable::Data
{
    mutable std::recursive_mutex mutex;
    std::vector<Interface*> components;
};

InstanceTable::InstanceTable()
    : d(std::make_unique<Data>())
{
}

InstanceTable::~InstanceTable() = default;

InstanceTable& InstanceTable::GetInstance()
{
    // Never destroyed, for the same reason as the factory registry.
    static InstanceTable* instance = new InstanceTable;
    return *instance;
}

void InstanceTable::Register(Interface* component)
{
    if (!component)
        return;
    std::lock_guard<std::recursive_mutex> lock(d->mutex);
    if (std::find(d->components.begin(), d->components.end(), component) == d->components.end())
        d->components.push_back(component);
}

void InstanceTable::Unregister(Interface* component)
{
    std::lock_guard<std::recursive_mutex> lock(d->mutex);
    d->components.erase(std::remove(d->components.begin(), d->components.end(), component), d->components.end());
}

Interface* InstanceTable::Find(const Port::XUID& iid) const
{
    std::lock_guard<std::recursive_mutex> lock(d->mutex);
    // A component unregistering itself (or another) from QueryInterface changes the list, so walk a copy.
    const std::vector<Interface*> components = d->components;
    for (Interface* component : components) {
        if (std::find(d->components.begin(), d->components.end(), component) == d->components.end())
            continue;
        if (Interface* answer = component->QueryInterface(iid))
            return answer;
    }
    return nullptr;
}

void InstanceTable::Clear()
{
    std::lock_guard<std::recursive_mutex> lock(d->mutex);
    d->components.clear();
}

} // namespace RozO
