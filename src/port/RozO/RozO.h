#pragma once

#include <Port/PortExport.h>
#include <Port/XUID.h>

#include <functional>
#include <memory>
#include <string>

// The suite's component registry. It is filled in-process by programs and tests; it never loads a shared
// library by name.
namespace RozO {

class PORT_EXPORT Interface
{
public:
    // The component's interface for the identifier, or null. No reference is added.
    virtual Interface* QueryInterface(const Port::XUID& iid) = 0;

protected:
    virtual ~Interface();
};

class PORT_EXPORT RefCounted : public Interface
{
public:
    static const Port::XUID IID;

    virtual int RefCount() const = 0;
    virtual int AddRef() = 0;
    virtual int Release() = 0; // deletes the object when the count reaches 0; returns the new count
};

class PORT_EXPORT Factory
{
public:
    // Makes LoadLibraryFactory(name) succeed: the program has linked that library's classes in.
    static void RegisterLibraryFactory(const std::string& name);
    // True only for a name registered in this process.
    static bool LoadLibraryFactory(const std::string& name);

    // The creator returns a new object holding one reference (or null); a class registered again replaces the
    // earlier creator.
    static void RegisterClass(const Port::XUID& clsid, std::function<RefCounted*()> creator);
    static void UnregisterClass(const Port::XUID& clsid);
    // A new reference to a new instance of the class, or null when the class is unknown.
    static RefCounted* CreateInstanceRef(const Port::XUID& clsid);

    // Forgets every library name and class.
    static void Reset();
};

// Components offering services to whoever asks for an interface. The table does not own them: a component
// unregisters itself before it goes away.
class PORT_EXPORT InstanceTable
{
public:
    static InstanceTable& GetInstance();

    void Register(Interface* component); // a component registered twice is asked once
    void Unregister(Interface* component);
    // The first registered component's answer to QueryInterface(iid), in registration order; null when none.
    Interface* Find(const Port::XUID& iid) const;
    void Clear();

    InstanceTable(const InstanceTable&) = delete;
    InstanceTable& operator=(const InstanceTable&) = delete;

private:
    InstanceTable();
    ~InstanceTable();
    struct Data;
    std::unique_ptr<Data> d;
};

} // namespace RozO
