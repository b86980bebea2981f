// SPDX-License-Identifier: BSD-3-Clause
#include <RozO/RozO.h>

#include <QtTest>

#include <atomic>
#include <string>

#include <dlfcn.h>

// Lets std::string serve as a QTest column type for the library names.
Q_DECLARE_METATYPE(std::string)

namespace {

// Component and Service both answer queries for this id, which the tests use as an interface id.
const Port::XUID serviceIid = {{0x0DA749AC, 0x89530453, 0x2DD976EA, 0xB50C598E}};
const Port::XUID otherIid = {{1, 2, 3, 4}};
// Used as a class id for the factory; as an interface id nothing answers it, so Find for it gives
// null.
const Port::XUID componentClsid = {{0xC0, 0xFF, 0xEE, 0x01}};

// Counts Components built and not yet destroyed; cleanup checks it is zero after every test, so a
// test that leaks or over-releases a component fails there.
std::atomic<int> liveComponents{0};

// A reference-counted component whose count starts at 1, so the pointer a creator returns already
// holds one reference. The destructor is protected, so only Release can destroy it.
class Component : public RozO::RefCounted
{
public:
    explicit Component(int tag = 0)
        : m_tag(tag)
    {
        ++liveComponents;
    }

    // Returns itself without adding a reference: after QueryInterface the count is still 1, and
    // AddRef then yields 2.
    RozO::Interface* QueryInterface(const Port::XUID& iid) override
    {
        return (iid == RozO::RefCounted::IID || iid == serviceIid) ? this : nullptr;
    }
    int RefCount() const override { return m_count; }
    int AddRef() override { return ++m_count; }
    int Release() override
    {
        // The decremented value is kept in a local because the object may be deleted before the
        // return.
        const int count = --m_count;
        if (count == 0)
            delete this;
        return count;
    }
    int tag() const { return m_tag; }

protected:
    ~Component() override { --liveComponents; }

private:
    std::atomic<int> m_count{1};
    int m_tag;
};

// A component that is not reference counted, as services registered in the instance table may be.
class Service : public RozO::Interface
{
public:
    // Answers only the one id it is built with; instances live on the test's stack, so the table
    // must not release or delete them.
    explicit Service(Port::XUID iid)
        : m_iid(iid)
    {
    }
    ~Service() override = default;
    RozO::Interface* QueryInterface(const Port::XUID& iid) override { return iid == m_iid ? this : nullptr; }

private:
    Port::XUID m_iid;
};

} // namespace

class tst_RozO : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void refusesLibraryNamesNotRegistered_data();
    void refusesLibraryNamesNotRegistered();
    void neverLoadsLibraryFromDisk();
    void loadsLibraryNamesRegisteredInProcess();
    void createsNewReferencesOfRegisteredClasses();
    void forgetsUnregisteredAndReplacedClasses();
    void letsCreatorUseRegistry();
    void findsInterfaceInRegistrationOrder();
    void letsComponentConsultTableWhileAsked();
};

// Qt calls this after each test function; resetting the factory and clearing the instance table
// keep registrations from reaching the next test.
void tst_RozO::cleanup()
{
    RozO::Factory::Reset();
    RozO::InstanceTable::GetInstance().Clear();
    QCOMPARE(liveComponents.load(), 0);
}

// None of these names is registered, so each load must fail, whether the name is empty, a bare
// system library name or an absolute path.
void tst_RozO::refusesLibraryNamesNotRegistered_data()
{
    QTest::addColumn<std::string>("name");
    QTest::newRow("suite library") << std::string("libGui_Gfq");
    QTest::newRow("empty") << std::string();
    QTest::newRow("system library") << std::string("libanl.so.1");
    QTest::newRow("absolute path") << std::string("/lib/x86_64-linux-gnu/libanl.so.1");
}

void tst_RozO::refusesLibraryNamesNotRegistered()
{
    QFETCH(std::string, name);
    QVERIFY(!RozO::Factory::LoadLibraryFactory(name));
}

// dlopen with RTLD_NOLOAD only reports whether a library is already loaded and never loads it. The
// test skips when the library is neither loaded nor on disk, and stops if it is loaded beforehand,
// since the final check could then show nothing.
void tst_RozO::neverLoadsLibraryFromDisk()
{
    const char* library = "libanl.so.1";
    if (!dlopen(library, RTLD_LAZY | RTLD_NOLOAD) && !QFile::exists("/lib/x86_64-linux-gnu/libanl.so.1"))
        QSKIP("no unloaded system library to try");
    QVERIFY2(!dlopen(library, RTLD_LAZY | RTLD_NOLOAD), "the library is loaded before the test");
    // The results are not checked; the test only needs the library to stay unloaded after both
    // calls.
    RozO::Factory::LoadLibraryFactory(library);
    RozO::Factory::LoadLibraryFactory("/lib/x86_64-linux-gnu/libanl.so.1");
    QVERIFY(!dlopen(library, RTLD_LAZY | RTLD_NOLOAD));
}

void tst_RozO::loadsLibraryNamesRegisteredInProcess()
{
    RozO::Factory::RegisterLibraryFactory("libGui_Gfq");
    QVERIFY(RozO::Factory::LoadLibraryFactory("libGui_Gfq"));
    // Names match exactly: a ".so" suffix makes a different, unregistered name. Reset then forgets
    // the registration.
    QVERIFY(!RozO::Factory::LoadLibraryFactory("libGui_Gfq.so"));
    RozO::Factory::Reset();
    QVERIFY(!RozO::Factory::LoadLibraryFactory("libGui_Gfq"));
}

void tst_RozO::createsNewReferencesOfRegisteredClasses()
{
    QCOMPARE(RozO::Factory::CreateInstanceRef(componentClsid), nullptr);
    // The creator runs on each CreateInstanceRef, so two calls give two distinct objects, each
    // with a count of 1.
    RozO::Factory::RegisterClass(componentClsid, [] { return new Component; });

    RozO::RefCounted* first = RozO::Factory::CreateInstanceRef(componentClsid);
    RozO::RefCounted* second = RozO::Factory::CreateInstanceRef(componentClsid);
    QVERIFY(first);
    QVERIFY(second);
    QVERIFY(first != second);
    QCOMPARE(first->RefCount(), 1);
    QCOMPARE(first->QueryInterface(RozO::RefCounted::IID), first);
    QCOMPARE(first->AddRef(), 2);
    QCOMPARE(first->Release(), 1);
    QCOMPARE(liveComponents.load(), 2);
    first->Release();
    second->Release();
    QCOMPARE(liveComponents.load(), 0);

    // Pins RefCounted::IID to a fixed value, so any change to it fails here.
    const Port::XUID expected = {{0x0FB84605, 0xF3524653, 0x946A2CDD, 0xA6C16E80}};
    QVERIFY(RozO::RefCounted::IID == expected);
}

void tst_RozO::forgetsUnregisteredAndReplacedClasses()
{
    RozO::Factory::RegisterClass(componentClsid, [] { return new Component(1); });
    // A second registration for the same class id replaces the first, so the instance carries tag
    // 2.
    RozO::Factory::RegisterClass(componentClsid, [] { return new Component(2); });
    RozO::RefCounted* instance = RozO::Factory::CreateInstanceRef(componentClsid);
    QVERIFY(instance);
    QCOMPARE(static_cast<Component*>(instance)->tag(), 2);
    instance->Release();

    RozO::Factory::UnregisterClass(componentClsid);
    QCOMPARE(RozO::Factory::CreateInstanceRef(componentClsid), nullptr);

    // A creator that returns null makes CreateInstanceRef return null; here otherIid serves as a
    // class id.
    RozO::Factory::RegisterClass(otherIid, [] { return static_cast<RozO::RefCounted*>(nullptr); });
    QCOMPARE(RozO::Factory::CreateInstanceRef(otherIid), nullptr);
}

void tst_RozO::letsCreatorUseRegistry()
{
    // The creator calls back into the factory while CreateInstanceRef is running it; the test
    // needs that nested call to return and its registration to last after creation.
    RozO::Factory::RegisterClass(componentClsid, [] {
        RozO::Factory::RegisterLibraryFactory("made-by-creator");
        return new Component;
    });
    RozO::RefCounted* instance = RozO::Factory::CreateInstanceRef(componentClsid);
    QVERIFY(instance);
    instance->Release();
    QVERIFY(RozO::Factory::LoadLibraryFactory("made-by-creator"));
}

void tst_RozO::findsInterfaceInRegistrationOrder()
{
    RozO::InstanceTable& table = RozO::InstanceTable::GetInstance();
    Service unrelated(otherIid);
    Service first(serviceIid);
    Service second(serviceIid);

    // Find walks the objects in registration order and returns the first whose QueryInterface
    // answers, so first wins over second.
    QCOMPARE(table.Find(serviceIid), nullptr);
    table.Register(&unrelated);
    table.Register(&first);
    table.Register(&second);
    // Registering first again must leave it first. After a single Unregister no entry of it may
    // remain: once second is gone too, Find returns null.
    table.Register(&first);
    QCOMPARE(table.Find(serviceIid), &first);
    QCOMPARE(table.Find(otherIid), &unrelated);
    QCOMPARE(table.Find(componentClsid), nullptr);

    table.Unregister(&first);
    QCOMPARE(table.Find(serviceIid), &second);
    table.Unregister(&second);
    QCOMPARE(table.Find(serviceIid), nullptr);
    // A null registration is accepted and never answers.
    table.Register(nullptr);
    QCOMPARE(table.Find(serviceIid), nullptr);
}

void tst_RozO::letsComponentConsultTableWhileAsked()
{
    // Unregisters itself and calls Find again from inside Find. The first lookup reaches target
    // through it; the second finds nothing, because it has left the table and target answers only
    // otherIid.
    struct Delegating : RozO::Interface
    {
        RozO::Interface* QueryInterface(const Port::XUID& iid) override
        {
            if (iid != serviceIid)
                return nullptr;
            // Hands the question on and leaves the table, as a proxy component might.
            RozO::InstanceTable::GetInstance().Unregister(this);
            return RozO::InstanceTable::GetInstance().Find(otherIid);
        }
    } delegating;
    Service target(otherIid);

    RozO::InstanceTable& table = RozO::InstanceTable::GetInstance();
    table.Register(&delegating);
    table.Register(&target);
    QCOMPARE(table.Find(serviceIid), &target);
    QCOMPARE(table.Find(serviceIid), nullptr);
}

// The tests run without a QApplication.
QTEST_APPLESS_MAIN(tst_RozO)
#include "tst_rozo.moc"
