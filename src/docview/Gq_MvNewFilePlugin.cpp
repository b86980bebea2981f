// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_MvNewFilePlugin.h"

#include "Gq_MvComponentIds_p.h"

Gq_MvNewFilePlugin::Gq_MvNewFilePlugin() = default;

Gq_MvNewFilePlugin::~Gq_MvNewFilePlugin() = default;

void Gq_MvNewFilePlugin::registerClass(std::function<Gq_MvNewFilePlugin*()> creator)
{
    // An empty creator unregisters the class instead of registering a factory that could not
    // create anything.
    if (!creator) {
        unregisterClass();
        return;
    }
    RozO::Factory::RegisterClass(Gq_MvComponentIds::newFilePluginClass,
                                 [creator]() -> RozO::RefCounted* { return creator(); });
}

void Gq_MvNewFilePlugin::unregisterClass()
{
    RozO::Factory::UnregisterClass(Gq_MvComponentIds::newFilePluginClass);
}

RozO::Interface* Gq_MvNewFilePlugin::QueryInterface(const Port::XUID& iid)
{
    // The same pointer answers both the plugin interface and the base reference-counted interface;
    // any other id gives null.
    if (iid == Gq_MvComponentIds::newFilePluginInterface || iid == RozO::RefCounted::IID)
        return this;
    return nullptr;
}

int Gq_MvNewFilePlugin::RefCount() const
{
    return m_refCount;
}

int Gq_MvNewFilePlugin::AddRef()
{
    return ++m_refCount;
}

int Gq_MvNewFilePlugin::Release()
{
    // At zero the object deletes itself, so a caller must not touch it after its last Release().
    const int count = --m_refCount;
    if (count == 0)
        delete this;
    return count;
}
