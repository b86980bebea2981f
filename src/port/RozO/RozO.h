// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <Port/PortExport.h>
#include <Port/XUID.h>

#include <functional>
#include <memory>
#include <string>

/**
 * @brief The suite's component registry. It is filled in-process by programs and tests; it never loads a shared
 * library by name.
 */
namespace RozO {

/**
 * @brief The base of every component: it answers which of its interfaces it offers.
 *
 * Components are not deleted through this base (its destructor is protected); a reference-counted component
 * goes away through RefCounted::Release().
 */
class PORT_EXPORT Interface
{
public:
    /**
     * @brief The component's interface for the identifier.
     * @return The interface, or null when the component does not offer it. No reference is added.
     */
    virtual Interface* QueryInterface(const Port::XUID& iid) = 0;

protected:
    virtual ~Interface();
};

/**
 * @brief A component whose lifetime follows a count of references; QueryInterface(IID) gives this interface.
 *
 * A component made by Factory::CreateInstanceRef() starts with the one reference the caller then holds.
 */
class PORT_EXPORT RefCounted : public Interface
{
public:
    static const Port::XUID IID; ///< The identifier of this interface, for QueryInterface().

    /** @return The number of references held now. */
    virtual int RefCount() const = 0;
    /** @brief Adds a reference. @return The new count. */
    virtual int AddRef() = 0;
    /** @brief Drops a reference and deletes the object when the count reaches 0. @return The new count. */
    virtual int Release() = 0;
};

/**
 * @brief The process-wide table of component classes, and of the library names that have announced themselves.
 *
 * Linked-in libraries announce themselves and register their classes; nothing is loaded from disk. The registry
 * is never destroyed, so components held in static objects may use it while the program exits.
 *
 * @note Thread-safe: every function may be called from any thread.
 */
class PORT_EXPORT Factory
{
public:
    /** @brief Makes LoadLibraryFactory(name) succeed: the program has linked that library's classes in. */
    static void RegisterLibraryFactory(const std::string& name);
    /** @return True only for a name registered in this process since the last Reset(). Nothing is loaded. */
    static bool LoadLibraryFactory(const std::string& name);

    /**
     * @brief Registers how to make instances of a class.
     * @param clsid the class identifier
     * @param creator returns a new object holding one reference (or null); a class registered again replaces the
     * earlier creator, and an empty creator unregisters the class
     */
    static void RegisterClass(const Port::XUID& clsid, std::function<RefCounted*()> creator);
    /** @brief Forgets the class; an unknown class is ignored. Instances already made are not affected. */
    static void UnregisterClass(const Port::XUID& clsid);
    /**
     * @brief A new instance of the class.
     * @return A new reference, which the caller releases, or null when the class is unknown or its creator gives
     * null. The creator runs outside the registry's lock, so it may itself use the registry.
     */
    static RefCounted* CreateInstanceRef(const Port::XUID& clsid);

    /** @brief Forgets every library name and class. */
    static void Reset();
};

/**
 * @brief Components offering services to whoever asks for an interface. The table does not own them: a
 * component unregisters itself before it goes away.
 *
 * @note Thread-safe. Components answer Find() with the table's lock held, so that none can be unregistered and
 * destroyed by another thread meanwhile; the lock is recursive, so a component may use the table from its own
 * QueryInterface().
 */
class PORT_EXPORT InstanceTable
{
public:
    /** @return The process's table, made on first use and never destroyed. */
    static InstanceTable& GetInstance();

    /** @brief Adds a component at the end of the table; null is ignored, a component registered twice is asked once. */
    void Register(Interface* component);
    /** @brief Removes the component; one that is not registered is ignored. */
    void Unregister(Interface* component);
    /**
     * @brief The first registered component's answer to QueryInterface(iid), in registration order.
     * @return That answer, or null when no component offers the interface. No reference is added. A component
     * unregistered by another's QueryInterface() during the search is not asked.
     */
    Interface* Find(const Port::XUID& iid) const;
    /** @brief Removes every component (deleting none). */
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
