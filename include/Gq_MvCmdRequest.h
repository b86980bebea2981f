// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

class Gq_MvCmdWidget;

/**
 * @brief One request travelling down the chain of command targets: a command identity, what is asked, and the
 * command widget to fill for the requests that have one.
 *
 * A small value: copied freely, built on the stack for each walk of the chain. The widget is not owned.
 *
 * @code
 * Gq_MvCmdWidget widget(id, QString());
 * Gq_MvCmdRequest request(id, Gq_MvCmdRequest::UpdateRequest, &widget);
 * if (!model->onCmdRequest(&request)) { ... no updater anywhere ... }
 * @endcode
 *
 * @note GUI thread only.
 */
class GQ_EXPORT Gq_MvCmdRequest
{
public:
    /** What a request asks of the target that answers it. */
    enum Type {
        DoRequest = 1, ///< carry the command out; no widget
        UpdateRequest = 2, ///< let the updater fill the widget
        HasHandlerRequest = 3, ///< mark the widget when a handler exists
        StatusLineAndToolTipTextRequest = 4, ///< fill the widget's status-line and tool-tip texts
        HelpFileNameAndTopicRequest = 5 ///< fill the widget's help file name and topic
    };

    /** Identity 0, type 0 (no valid type) and no widget. */
    Gq_MvCmdRequest() = default;
    /**
     * @brief A request of the given type for the command identity, with the record to fill (not owned).
     *
     * Leave the widget null for a DoRequest; every other type needs one, and a target answers such a request
     * without a widget with false.
     */
    Gq_MvCmdRequest(int cmdId, Type type, Gq_MvCmdWidget* cmdWidget = nullptr);

    /** @brief Reuses the request for another walk; arguments as for the constructor. */
    void initialize(int cmdId, Type type, Gq_MvCmdWidget* cmdWidget = nullptr);
    /** @brief The command identity the request is about. */
    int getCmdId() const;
    /** @brief What is asked; Type(0) for a default-constructed request, which no target answers. */
    Type getType() const;
    /** The widget to fill; null for a DoRequest. */
    Gq_MvCmdWidget* getCmdWidget() const;

private:
    // Kept inline rather than behind a private record: requests are made for every widget of every update
    // pass, and three fields that never change meaning do not need one.
    int m_cmdId = 0;
    Type m_type = Type(0);
    Gq_MvCmdWidget* m_cmdWidget = nullptr;
};
