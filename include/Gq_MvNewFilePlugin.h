// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

#include <RozO/RozO.h>

#include <functional>

class QWidget;

/**
 * @brief A component that takes File>New over entirely, registered in-process by the program.
 *
 * When a program registers one, File>New (Gq_MvApplication::doNewFileActions) creates an instance and runs it
 * instead of the built-in flow; without a registration the built-in flow runs. Nothing is ever loaded from a
 * library by name: the program links the plug-in in and registers it at start-up.
 *
 * @code
 * class MyNewFile : public Gq_MvNewFilePlugin
 * {
 * public:
 *     bool run(bool interactive, QWidget* mainFrame) override { ...; return true; }
 * };
 * Gq_MvNewFilePlugin::registerClass([] { return new MyNewFile; });
 * @endcode
 *
 * The reference count starts at 1 for the creator's reference; Release() deletes the object at 0.
 *
 * @note GUI thread only.
 */
class GQ_EXPORT Gq_MvNewFilePlugin : public RozO::RefCounted
{
public:
    Gq_MvNewFilePlugin();
    Gq_MvNewFilePlugin(const Gq_MvNewFilePlugin&) = delete;
    Gq_MvNewFilePlugin& operator=(const Gq_MvNewFilePlugin&) = delete;

    /**
     * @brief Carries File>New out.
     * @param interactive true when the user asked through the command
     * @param mainFrame the program's main frame, or null
     * @return whether a document was made
     */
    virtual bool run(bool interactive, QWidget* mainFrame) = 0;

    /** Makes File>New use plug-ins made by the creator; a later registration replaces an earlier one. */
    static void registerClass(std::function<Gq_MvNewFilePlugin*()> creator);
    /** Returns File>New to the built-in flow. */
    static void unregisterClass();

    /**
     * @brief This object for the new-file plug-in interface and the reference-counting interface, without adding
     * a reference; null for any other interface.
     */
    RozO::Interface* QueryInterface(const Port::XUID& iid) override;
    /** The current number of references. */
    int RefCount() const override;
    /** Adds a reference. @return the new count */
    int AddRef() override;
    /** Drops a reference and deletes the object when none is left. @return the new count; 0 means deleted */
    int Release() override;

protected:
    ~Gq_MvNewFilePlugin() override;

private:
    int m_refCount = 1;
};
