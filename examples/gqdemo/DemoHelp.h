// SPDX-License-Identifier: BSD-3-Clause
#pragma once

class Gq_MainFrame;

// Wires the demo's context help: the help map data/helpmap/gqdemo.map and its pages under doc/usenglish/gqdemo.
// F1 on the frame, in a dialog or on a highlighted menu entry, Shift+F1 on a tool button and Help > Contents open
// the matching page in the web browser; each request is also printed.
void installDemoHelp(Gq_MainFrame* frame);
