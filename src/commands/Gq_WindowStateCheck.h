// SPDX-License-Identifier: BSD-3-Clause
#pragma once

// Internal to the library: not part of its API.

#include <QByteArray>
#include <QString>

/**
 * @brief Checks a main window's saved state before QMainWindow::restoreState() sees it.
 *
 * Qt trusts the counts inside the state: a count of two thousand million tool bars in a line of a few bytes keeps
 * restoreState() busy for minutes, and an area number out of range indexes past its own arrays. The state is walked
 * the way Qt writes it (version marker, version, the dock-area and tool-bar sections and their records), each count
 * bounded by the bars the window really has.
 *
 * @param state the decoded state, as QMainWindow::saveState() returned it
 * @param version the version that was passed to saveState()
 * @param toolBars the number of tool bars of the window
 * @param dockWidgets the number of dock widgets of the window
 * @return an empty text for a sound state, else what is wrong with it (for the log)
 * @note Pure function; safe from any thread.
 */
QString gqWindowStateFault(const QByteArray& state, int version, int toolBars, int dockWidgets);
