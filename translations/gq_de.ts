<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Gq_AboutDialog</name>
    <message>
        <source>UNKNOWN</source>
        <translation>UNBEKANNT</translation>
    </message>
    <message>
        <source>Copyright (C) %1</source>
        <translation>Copyright (C) %1</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Release Version</source>
        <translation>Release-Version</translation>
    </message>
    <message>
        <source>Application Version</source>
        <translation>Anwendungsversion</translation>
    </message>
</context>
<context>
    <name>Gq_AboutDialogUi</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>textLabel</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>extendedTextLabel</source>
        <translation>Weiterer Text</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Alt+H</source>
        <translation>Alt+H</translation>
    </message>
</context>
<context>
    <name>Gq_Application</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Create a new file</source>
        <translation>Eine neue Datei anlegen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <comment>accel:file-new</comment>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open an existing file</source>
        <translation>Eine vorhandene Datei öffnen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <comment>accel:file-open</comment>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Close the active file</source>
        <translation>Die aktive Datei schließen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>S&amp;peichern</translation>
    </message>
    <message>
        <source>Save the active file</source>
        <translation>Die aktive Datei speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <comment>accel:file-save</comment>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save the active file with a new name</source>
        <translation>Die aktive Datei unter einem neuen Namen speichern</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Save Al&amp;l</source>
        <translation>&amp;Alle speichern</translation>
    </message>
    <message>
        <source>Save all the files that need saving</source>
        <translation>Alle geänderten Dateien speichern</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alle speichern</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Print the current file</source>
        <translation>Die aktuelle Datei drucken</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <comment>accel:file-print</comment>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>Druck&amp;vorschau...</translation>
    </message>
    <message>
        <source>Preview the printing of the current file</source>
        <translation>Eine Vorschau des Ausdrucks der aktuellen Datei zeigen</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Print Set&amp;up...</source>
        <translation>Drucker&amp;einrichtung...</translation>
    </message>
    <message>
        <source>Change the printer and printer options</source>
        <translation>Drucker und Druckoptionen ändern</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Zuletzt geöffnete Dateien</translation>
    </message>
    <message>
        <source>Open a recently opened file</source>
        <translation>Eine zuletzt geöffnete Datei öffnen</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Zuletzt geöffnete Datei</translation>
    </message>
    <message>
        <source>Open this file</source>
        <translation>Diese Datei öffnen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Die Anwendung beenden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>Die letzte Aktion rückgängig machen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <comment>accel:edit-undo</comment>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Redo the previously undone action</source>
        <translation>Die zuletzt rückgängig gemachte Aktion wiederherstellen</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <comment>accel:edit-redo</comment>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard</source>
        <translation>Die Auswahl ausschneiden und in die Zwischenablage legen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <comment>accel:edit-cut</comment>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard</source>
        <translation>Die Auswahl kopieren und in die Zwischenablage legen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <comment>accel:edit-copy</comment>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Insert Clipboard contents</source>
        <translation>Den Inhalt der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <comment>accel:edit-paste</comment>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Delete the selection</source>
        <translation>Die Auswahl löschen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles &amp;markieren</translation>
    </message>
    <message>
        <source>Select everything in the active file</source>
        <translation>Alles in der aktiven Datei markieren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles markieren</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <comment>accel:edit-select-all</comment>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>U&amp;nselect All</source>
        <translation>Markierung auf&amp;heben</translation>
    </message>
    <message>
        <source>Unselect everything in the active file</source>
        <translation>Alle Markierungen in der aktiven Datei aufheben</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Markierung aufheben</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Suchen...</translation>
    </message>
    <message>
        <source>Find the specified text</source>
        <translation>Den angegebenen Text suchen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <comment>accel:edit-find</comment>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>Find Ne&amp;xt</source>
        <translation>Wei&amp;tersuchen</translation>
    </message>
    <message>
        <source>Find the next matching text in active window</source>
        <translation>Die nächste Fundstelle im aktiven Fenster suchen</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <source>F3</source>
        <comment>accel:edit-find-next</comment>
        <translation>F3</translation>
    </message>
    <message>
        <source>O&amp;bject Properties</source>
        <translation>&amp;Objekteigenschaften</translation>
    </message>
    <message>
        <source>View and edit the properties of the objects in the selection</source>
        <translation>Die Eigenschaften der ausgewählten Objekte anzeigen und bearbeiten</translation>
    </message>
    <message>
        <source>Object Properties</source>
        <translation>Objekteigenschaften</translation>
    </message>
    <message>
        <source>Alt+Enter</source>
        <comment>accel:edit-object-properties</comment>
        <translation>Alt+Enter</translation>
    </message>
    <message>
        <source>Pr&amp;eferences...</source>
        <translation>Ei&amp;nstellungen...</translation>
    </message>
    <message>
        <source>View and edit properties of the program</source>
        <translation>Die Einstellungen des Programms anzeigen und bearbeiten</translation>
    </message>
    <message>
        <source>Program Preferences</source>
        <translation>Programmeinstellungen</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Werkzeugleiste</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Die Werkzeugleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>ToolBar List</source>
        <translation>Werkzeugleisten</translation>
    </message>
    <message>
        <source>Activate one of the toolbars</source>
        <translation>Eine der Werkzeugleisten aktivieren</translation>
    </message>
    <message>
        <source>L&amp;arge Icons</source>
        <translation>&amp;Große Symbole</translation>
    </message>
    <message>
        <source>Show large or small toolbar buttons</source>
        <translation>Große oder kleine Werkzeugleistenknöpfe zeigen</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusleiste</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Die Statusleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Show &amp;Related Tabs</source>
        <translation>&amp;Zugehörige Reiter zeigen</translation>
    </message>
    <message>
        <source>Show related tabs in docked windows for active view</source>
        <translation>In angedockten Fenstern die Reiter zeigen, die zur aktiven Ansicht gehören</translation>
    </message>
    <message>
        <source>R&amp;efresh</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <source>Redraw all the windows</source>
        <translation>Alle Fenster neu zeichnen</translation>
    </message>
    <message>
        <source>Redraw All Windows</source>
        <translation>Alle Fenster neu zeichnen</translation>
    </message>
    <message>
        <source>F5</source>
        <comment>accel:view-refresh</comment>
        <translation>F5</translation>
    </message>
    <message>
        <source>To &amp;Full View</source>
        <translation>&amp;Gesamtansicht</translation>
    </message>
    <message>
        <source>Set view such that the entire contents is visible</source>
        <translation>Die Ansicht so einstellen, dass der gesamte Inhalt sichtbar ist</translation>
    </message>
    <message>
        <source>Zoom to Full View</source>
        <translation>Gesamtansicht</translation>
    </message>
    <message>
        <source>F6</source>
        <comment>accel:view-zoom-full</comment>
        <translation>F6</translation>
    </message>
    <message>
        <source>&amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>Zoom out such that objects become smaller</source>
        <translation>Verkleinern, sodass die Objekte kleiner erscheinen</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>F7</source>
        <comment>accel:view-zoom-out</comment>
        <translation>F7</translation>
    </message>
    <message>
        <source>&amp;In</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Zoom in such that objects become larger</source>
        <translation>Vergrößern, sodass die Objekte größer erscheinen</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>F8</source>
        <comment>accel:view-zoom-in</comment>
        <translation>F8</translation>
    </message>
    <message>
        <source>To &amp;Box</source>
        <translation>Auf &amp;Rechteck</translation>
    </message>
    <message>
        <source>Define a box for zooming</source>
        <translation>Ein Rechteck festlegen, auf das vergrößert wird</translation>
    </message>
    <message>
        <source>Zoom to Box</source>
        <translation>Auf Rechteck zoomen</translation>
    </message>
    <message>
        <source>F9</source>
        <comment>accel:view-zoom-to-box</comment>
        <translation>F9</translation>
    </message>
    <message>
        <source>To &amp;Selected</source>
        <translation>Auf &amp;Auswahl</translation>
    </message>
    <message>
        <source>Zoom to view all selected objects</source>
        <translation>So zoomen, dass alle ausgewählten Objekte sichtbar sind</translation>
    </message>
    <message>
        <source>Zoom to Selected</source>
        <translation>Auf Auswahl zoomen</translation>
    </message>
    <message>
        <source>F11</source>
        <comment>accel:view-zoom-to-selected</comment>
        <translation>F11</translation>
    </message>
    <message>
        <source>Pan &amp;Left</source>
        <translation>Nach &amp;links</translation>
    </message>
    <message>
        <source>Scroll the current window to the left</source>
        <translation>Das aktuelle Fenster nach links verschieben</translation>
    </message>
    <message>
        <source>Pan Left</source>
        <translation>Nach links verschieben</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>accel:view-pan-left</comment>
        <translation>Left</translation>
    </message>
    <message>
        <source>Pan &amp;Right</source>
        <translation>Nach &amp;rechts</translation>
    </message>
    <message>
        <source>Scroll the current window to the right</source>
        <translation>Das aktuelle Fenster nach rechts verschieben</translation>
    </message>
    <message>
        <source>Pan Right</source>
        <translation>Nach rechts verschieben</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>accel:view-pan-right</comment>
        <translation>Right</translation>
    </message>
    <message>
        <source>Pan &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Scroll the current window up</source>
        <translation>Das aktuelle Fenster nach oben verschieben</translation>
    </message>
    <message>
        <source>Pan Up</source>
        <translation>Nach oben verschieben</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>accel:view-pan-up</comment>
        <translation>Up</translation>
    </message>
    <message>
        <source>Pan &amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Scroll the current window down</source>
        <translation>Das aktuelle Fenster nach unten verschieben</translation>
    </message>
    <message>
        <source>Pan Down</source>
        <translation>Nach unten verschieben</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>accel:view-pan-down</comment>
        <translation>Down</translation>
    </message>
    <message>
        <source>Pan to L&amp;eft Side</source>
        <translation>Zum lin&amp;ken Rand</translation>
    </message>
    <message>
        <source>Scroll the current window to the left side</source>
        <translation>Das aktuelle Fenster an den linken Rand verschieben</translation>
    </message>
    <message>
        <source>Pan to Left Side</source>
        <translation>Zum linken Rand</translation>
    </message>
    <message>
        <source>Ctrl+Left</source>
        <comment>accel:view-pan-to-left-side</comment>
        <translation>Ctrl+Left</translation>
    </message>
    <message>
        <source>Pan to R&amp;ight Side</source>
        <translation>Zum rechten Ran&amp;d</translation>
    </message>
    <message>
        <source>Scroll the current window to the right side</source>
        <translation>Das aktuelle Fenster an den rechten Rand verschieben</translation>
    </message>
    <message>
        <source>Pan to Right Side</source>
        <translation>Zum rechten Rand</translation>
    </message>
    <message>
        <source>Ctrl+Right</source>
        <comment>accel:view-pan-to-right-side</comment>
        <translation>Ctrl+Right</translation>
    </message>
    <message>
        <source>Pan to &amp;Top</source>
        <translation>Zum &amp;Anfang</translation>
    </message>
    <message>
        <source>Scroll the current window to the top</source>
        <translation>Das aktuelle Fenster an den Anfang verschieben</translation>
    </message>
    <message>
        <source>Pan to Top</source>
        <translation>Zum Anfang</translation>
    </message>
    <message>
        <source>Home</source>
        <comment>accel:view-pan-to-top</comment>
        <translation>Home</translation>
    </message>
    <message>
        <source>Pan to &amp;Bottom</source>
        <translation>Zum &amp;Ende</translation>
    </message>
    <message>
        <source>Scroll the current window to the bottom</source>
        <translation>Das aktuelle Fenster an das Ende verschieben</translation>
    </message>
    <message>
        <source>Pan to Bottom</source>
        <translation>Zum Ende</translation>
    </message>
    <message>
        <source>End</source>
        <comment>accel:view-pan-to-bottom</comment>
        <translation>End</translation>
    </message>
    <message>
        <source>Layout &amp;Horizontally</source>
        <translation>&amp;Horizontal anordnen</translation>
    </message>
    <message>
        <source>Layout the tab groups horizontally</source>
        <translation>Die Reitergruppen horizontal anordnen</translation>
    </message>
    <message>
        <source>Layout &amp;Vertically</source>
        <translation>&amp;Vertikal anordnen</translation>
    </message>
    <message>
        <source>Layout the tab groups vertically</source>
        <translation>Die Reitergruppen vertikal anordnen</translation>
    </message>
    <message>
        <source>Restore &amp;Default Layout</source>
        <translation>&amp;Standardanordnung wiederherstellen</translation>
    </message>
    <message>
        <source>Restore views to their intial layout</source>
        <translation>Die Ansichten wieder wie anfangs anordnen</translation>
    </message>
    <message>
        <source>Restore Default Layout</source>
        <translation>Standardanordnung wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Neues Fenster</translation>
    </message>
    <message>
        <source>Open another window for the active file</source>
        <translation>Ein weiteres Fenster für die aktive Datei öffnen</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Neues Fenster</translation>
    </message>
    <message>
        <source>Close the active window</source>
        <translation>Das aktive Fenster schließen</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Ctrl+F4</source>
        <comment>accel:window-close</comment>
        <translation>Ctrl+F4</translation>
    </message>
    <message>
        <source>Close &amp;Others</source>
        <translation>&amp;Andere schließen</translation>
    </message>
    <message>
        <source>Close all windows except the active window</source>
        <translation>Alle Fenster außer dem aktiven schließen</translation>
    </message>
    <message>
        <source>Close Other Windows</source>
        <translation>Andere Fenster schließen</translation>
    </message>
    <message>
        <source>Close &amp;All</source>
        <translation>A&amp;lle schließen</translation>
    </message>
    <message>
        <source>Close all windows</source>
        <translation>Alle Fenster schließen</translation>
    </message>
    <message>
        <source>Close All Windows</source>
        <translation>Alle Fenster schließen</translation>
    </message>
    <message>
        <source>N&amp;ext</source>
        <translation>Nä&amp;chstes</translation>
    </message>
    <message>
        <source>Activate the next window</source>
        <translation>Das nächste Fenster aktivieren</translation>
    </message>
    <message>
        <source>Next Window</source>
        <translation>Nächstes Fenster</translation>
    </message>
    <message>
        <source>Ctrl+Tab</source>
        <comment>accel:window-next</comment>
        <translation>Ctrl+Tab</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Vorheriges</translation>
    </message>
    <message>
        <source>Activate the previous window</source>
        <translation>Das vorherige Fenster aktivieren</translation>
    </message>
    <message>
        <source>Previous Window</source>
        <translation>Vorheriges Fenster</translation>
    </message>
    <message>
        <source>Shift+Ctrl+Tab</source>
        <comment>accel:window-previous</comment>
        <translation>Shift+Ctrl+Tab</translation>
    </message>
    <message>
        <source>&amp;Maximize</source>
        <translation>Ma&amp;ximieren</translation>
    </message>
    <message>
        <source>Maximize all windows</source>
        <translation>Alle Fenster maximieren</translation>
    </message>
    <message>
        <source>Maximize Windows</source>
        <translation>Fenster maximieren</translation>
    </message>
    <message>
        <source>Ctrl+F10</source>
        <comment>accel:window-maximize</comment>
        <translation>Ctrl+F10</translation>
    </message>
    <message>
        <source>Minimi&amp;ze All</source>
        <translation>Alle &amp;minimieren</translation>
    </message>
    <message>
        <source>Minimize all windows</source>
        <translation>Alle Fenster minimieren</translation>
    </message>
    <message>
        <source>Minimize All Windows</source>
        <translation>Alle Fenster minimieren</translation>
    </message>
    <message>
        <source>Ca&amp;scade</source>
        <translation>Überla&amp;ppend</translation>
    </message>
    <message>
        <source>Arrange windows so they overlap</source>
        <translation>Die Fenster überlappend anordnen</translation>
    </message>
    <message>
        <source>Cascade Windows</source>
        <translation>Fenster überlappend anordnen</translation>
    </message>
    <message>
        <source>Tile &amp;Horizontally</source>
        <translation>&amp;Untereinander</translation>
    </message>
    <message>
        <source>Arrange the windows as horizontal non-overlapping tiles</source>
        <translation>Die Fenster untereinander anordnen, ohne dass sie sich überlappen</translation>
    </message>
    <message>
        <source>Tile Windows Horizontally</source>
        <translation>Fenster untereinander anordnen</translation>
    </message>
    <message>
        <source>Tile &amp;Vertically</source>
        <translation>Neb&amp;eneinander</translation>
    </message>
    <message>
        <source>Arrange the windows as vertical non-overlapping tiles</source>
        <translation>Die Fenster nebeneinander anordnen, ohne dass sie sich überlappen</translation>
    </message>
    <message>
        <source>Tile Windows Vertically</source>
        <translation>Fenster nebeneinander anordnen</translation>
    </message>
    <message>
        <source>A&amp;rrange Minimized Windows</source>
        <translation>Minimierte Fenster an&amp;ordnen</translation>
    </message>
    <message>
        <source>Arrange the minimized windows at the bottom of the window</source>
        <translation>Die minimierten Fenster am unteren Rand des Fensters anordnen</translation>
    </message>
    <message>
        <source>Arrange Minimized Windows</source>
        <translation>Minimierte Fenster anordnen</translation>
    </message>
    <message>
        <source>Window List</source>
        <translation>Fensterliste</translation>
    </message>
    <message>
        <source>Activate one of the windows</source>
        <translation>Eines der Fenster aktivieren</translation>
    </message>
    <message>
        <source>Window </source>
        <translation>Fenster </translation>
    </message>
    <message>
        <source>Activate this window</source>
        <translation>Dieses Fenster aktivieren</translation>
    </message>
    <message>
        <source>&amp;Float</source>
        <translation>Ab&amp;docken</translation>
    </message>
    <message>
        <source>Float this window</source>
        <translation>Dieses Fenster abdocken</translation>
    </message>
    <message>
        <source>Doc&amp;k</source>
        <translation>Andoc&amp;ken</translation>
    </message>
    <message>
        <source>Dock this window</source>
        <translation>Dieses Fenster andocken</translation>
    </message>
    <message>
        <source>&amp;What&apos;s this?</source>
        <translation>&amp;Was ist das?</translation>
    </message>
    <message>
        <source>Display help for clicked on buttons, menus and windows</source>
        <translation>Hilfe zu angeklickten Knöpfen, Menüs und Fenstern anzeigen</translation>
    </message>
    <message>
        <source>What&apos;s this?</source>
        <translation>Was ist das?</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Hilfethemen</translation>
    </message>
    <message>
        <source>Display help contents</source>
        <translation>Den Inhalt der Hilfe anzeigen</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Hilfethemen</translation>
    </message>
    <message>
        <source>Software &amp;Manuals</source>
        <translation>Software-Hand&amp;bücher</translation>
    </message>
    <message>
        <source>Opens Telvar Software manuals collection</source>
        <translation>Öffnet die Sammlung der Telvar-Software-Handbücher</translation>
    </message>
    <message>
        <source>Software Manuals</source>
        <translation>Software-Handbücher</translation>
    </message>
    <message>
        <source>&amp;Support and Services</source>
        <translation>&amp;Support und Service</translation>
    </message>
    <message>
        <source>Launch default Web browser and open the Telvar Support home page</source>
        <translation>Startet den Standard-Webbrowser und öffnet die Startseite des Telvar-Supports</translation>
    </message>
    <message>
        <source>Support and Services</source>
        <translation>Support und Service</translation>
    </message>
    <message>
        <source>Telvar &amp;Application Notes</source>
        <translation>Telvar-&amp;Anwendungshinweise</translation>
    </message>
    <message>
        <source>Opens the Telvar Application Notes home page</source>
        <translation>Öffnet die Startseite der Telvar-Anwendungshinweise</translation>
    </message>
    <message>
        <source>&amp;Open a Support Case</source>
        <translation>Support-Fall &amp;eröffnen</translation>
    </message>
    <message>
        <source>Launch default Web browser and open the Tickora home page</source>
        <translation>Startet den Standard-Webbrowser und öffnet die Tickora-Startseite</translation>
    </message>
    <message>
        <source>Open a Support Case</source>
        <translation>Support-Fall eröffnen</translation>
    </message>
    <message>
        <source>Telvar &amp;User Community Forum</source>
        <translation>Telvar-Benutzer&amp;forum</translation>
    </message>
    <message>
        <source>Opens the Telvar User Community Forum page</source>
        <translation>Öffnet die Seite des Telvar-Benutzerforums</translation>
    </message>
    <message>
        <source>&amp;Telvar Home Page</source>
        <translation>&amp;Telvar-Homepage</translation>
    </message>
    <message>
        <source>Launch default Web browser and open the Telvar home page</source>
        <translation>Startet den Standard-Webbrowser und öffnet die Telvar-Homepage</translation>
    </message>
    <message>
        <source>Telvar Home Page</source>
        <translation>Telvar-Homepage</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Über...</translation>
    </message>
    <message>
        <source>Display program information and copyright</source>
        <translation>Programminformationen und Copyright anzeigen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>This application has discovered an exceptional condition from which it cannot recover.</source>
        <translation>Diese Anwendung ist auf einen Ausnahmezustand gestoßen, von dem sie sich nicht erholen kann.</translation>
    </message>
    <message>
        <source>Show</source>
        <comment>Gq_ShowChoiceValue</comment>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Don&apos;t Show</source>
        <comment>Gq_ShowChoiceValue</comment>
        <translation>Nicht anzeigen</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>Gq_ShowChoiceValue</comment>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read, so changes to the settings are not saved. Repair the file, or remove it to start again with the default settings.</source>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden, daher werden Änderungen an den Einstellungen nicht gespeichert. Reparieren Sie die Datei, oder entfernen Sie sie, um wieder mit den Standardeinstellungen zu beginnen.</translation>
    </message>
</context>
<context>
    <name>Gq_ColorPicker</name>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Remove Custom Colour</source>
        <translation>Benutzerdefinierte Farbe entfernen</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Weitere...</translation>
    </message>
</context>
<context>
    <name>Gq_Dialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>Gq_DontShowMeAgainDialogUi</name>
    <message>
        <source>Gq_DontShowMeAgainDialogUi</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Text Label</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Do not show this dialog box again</source>
        <translation>Dieses Dialogfeld nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Alt+H</source>
        <translation>Alt+H</translation>
    </message>
</context>
<context>
    <name>Gq_FindReplaceDialog</name>
    <message>
        <source>Enter the text you are looking for.</source>
        <translation>Geben Sie den gesuchten Text ein.</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
</context>
<context>
    <name>Gq_FindReplaceDialogUi</name>
    <message>
        <source>FindReplace</source>
        <translation>Suchen und Ersetzen</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>Weiter&amp;suchen</translation>
    </message>
    <message>
        <source>Alt+F</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>&amp;Mark All</source>
        <translation>Alle &amp;markieren</translation>
    </message>
    <message>
        <source>Alt+M</source>
        <translation>Alt+M</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>Alt+R</source>
        <translation>Alt+E</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>&amp;Alle ersetzen</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>Suchen &amp;nach:</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>Ersetzen dur&amp;ch:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Regular &amp;expression</source>
        <translation>&amp;Regulärer Ausdruck</translation>
    </message>
    <message>
        <source>Alt+E</source>
        <translation>Alt+R</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+G</translation>
    </message>
    <message>
        <source>Match &amp;whole word only</source>
        <translation>Nur ganze Wör&amp;ter</translation>
    </message>
    <message>
        <source>Alt+W</source>
        <translation>Alt+T</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Alt+D</source>
        <translation>Alt+U</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Alt+U</source>
        <translation>Alt+O</translation>
    </message>
    <message>
        <source>Replace In</source>
        <translation>Ersetzen in</translation>
    </message>
    <message>
        <source>&amp;Selection</source>
        <translation>Aus&amp;wahl</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+W</translation>
    </message>
    <message>
        <source>Wh&amp;ole file</source>
        <translation>Ganze &amp;Datei</translation>
    </message>
    <message>
        <source>Alt+O</source>
        <translation>Alt+D</translation>
    </message>
</context>
<context>
    <name>Gq_HelpManager</name>
    <message>
        <source>Help not found for [%1 %2]</source>
        <translation>Keine Hilfe gefunden für [%1 %2]</translation>
    </message>
    <message>
        <source>Topics Found</source>
        <translation>Gefundene Themen</translation>
    </message>
    <message>
        <source>Select a topic</source>
        <translation>Wählen Sie ein Thema aus</translation>
    </message>
    <message>
        <source>Refused to open %1: a document must be an absolute path or an address.</source>
        <translation>%1 wird nicht geöffnet: Ein Dokument muss ein absoluter Pfad oder eine Adresse sein.</translation>
    </message>
    <message>
        <source>Could not find a PDF reader. Please name one in the setting PDFViewer of the library&apos;s settings, or install one.</source>
        <translation>Es wurde kein PDF-Betrachter gefunden. Bitte geben Sie einen in der Einstellung PDFViewer der Bibliothekseinstellungen an, oder installieren Sie einen.</translation>
    </message>
    <message>
        <source>%1: failed.
</source>
        <translation>%1: fehlgeschlagen.
</translation>
    </message>
    <message>
        <source>Please name a PDF reader in the setting PDFViewer.</source>
        <translation>Bitte geben Sie in der Einstellung PDFViewer einen PDF-Betrachter an.</translation>
    </message>
    <message>
        <source>Failed to launch Web Browser for URL %1.
</source>
        <translation>Der Webbrowser für die Adresse %1 konnte nicht gestartet werden.
</translation>
    </message>
    <message>
        <source>An address must have a scheme (such as https:) or be an absolute path.
</source>
        <translation>Eine Adresse muss ein Schema (etwa https:) haben oder ein absoluter Pfad sein.
</translation>
    </message>
    <message>
        <source>Please set the environment variable TVR_GUI_HTML_BROWSER_PATH (or the setting Browser) and run the program again. Trying system default browser.
</source>
        <translation>Bitte setzen Sie die Umgebungsvariable TVR_GUI_HTML_BROWSER_PATH (oder die Einstellung Browser) und starten Sie das Programm erneut. Der Standardbrowser des Systems wird versucht.
</translation>
    </message>
    <message>
        <source>System default browser not set. Trying the browsers of this computer.
</source>
        <translation>Im System ist kein Standardbrowser festgelegt. Die Browser dieses Computers werden versucht.
</translation>
    </message>
    <message>
        <source>%1 : System default browser failed. Trying the browsers of this computer.
</source>
        <translation>%1 : Der Standardbrowser des Systems ist fehlgeschlagen. Die Browser dieses Computers werden versucht.
</translation>
    </message>
    <message>
        <source>Please install a web browser, or name one in the setting Browser or in the environment variable TVR_GUI_HTML_BROWSER_PATH (for example: firefox %1).
</source>
        <translation>Bitte installieren Sie einen Webbrowser, oder geben Sie einen in der Einstellung Browser oder in der Umgebungsvariablen TVR_GUI_HTML_BROWSER_PATH an (zum Beispiel: firefox %1).
</translation>
    </message>
</context>
<context>
    <name>Gq_HelpManagerPrivate</name>
    <message>
        <source>The help file for this package was not installed or does not have read permission.
</source>
        <translation>Die Hilfedatei dieses Pakets wurde nicht installiert oder darf nicht gelesen werden.
</translation>
    </message>
    <message>
        <source>Context sensitive help will be unavailable. Please check if help files are installed and are readable.</source>
        <translation>Die kontextbezogene Hilfe ist nicht verfügbar. Bitte prüfen Sie, ob die Hilfedateien installiert und lesbar sind.</translation>
    </message>
</context>
<context>
    <name>Gq_KeyboardStateStatusPane</name>
    <message>
        <source>CAPS</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>CapsLock State</source>
        <translation>Status der Feststelltaste</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>NumLock State</source>
        <translation>Status der Num-Taste</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>RF</translation>
    </message>
    <message>
        <source>ScrollLock State</source>
        <translation>Status der Rollen-Taste</translation>
    </message>
</context>
<context>
    <name>Gq_LinkLabel</name>
    <message>
        <source>No web browser is available to open %1.</source>
        <translation>Es ist kein Webbrowser verfügbar, um %1 zu öffnen.</translation>
    </message>
</context>
<context>
    <name>Gq_MessageBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Gq_MvApplication</name>
    <message>
        <source>&apos;%1&apos; could not be opened</source>
        <translation>„%1“ konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>This program cannot create new files</source>
        <translation>Dieses Programm kann keine neuen Dateien anlegen</translation>
    </message>
    <message>
        <source>This program cannot open files</source>
        <translation>Dieses Programm kann keine Dateien öffnen</translation>
    </message>
    <message>
        <source>This program does not know how to open the file named
&apos;%1&apos;,
or any file with the extension &apos;%2&apos;</source>
        <translation>Dieses Programm kann weder die Datei
„%1“
noch eine andere Datei mit der Endung „%2“ öffnen</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
</context>
<context>
    <name>Gq_MvFactory</name>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
</context>
<context>
    <name>Gq_MvModel</name>
    <message>
        <source>&apos;%1&apos; is open in another window.
Close it there first, or save under another name.</source>
        <translation>„%1“ ist in einem anderen Fenster geöffnet.
Schließen Sie es zuerst dort, oder speichern Sie unter einem anderen Namen.</translation>
    </message>
    <message>
        <source>Do you want to save the changes you made to &apos;%1&apos;?</source>
        <translation>Möchten Sie die Änderungen an „%1“ speichern?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was not saved: this document cannot be saved as a file of that type.</source>
        <translation>„%1“ wurde nicht gespeichert: Dieses Dokument kann nicht als Datei dieses Typs gespeichert werden.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already exists. Do you want to replace it?</source>
        <translation>„%1“ ist bereits vorhanden. Möchten Sie die Datei ersetzen?</translation>
    </message>
</context>
<context>
    <name>Gq_NewDialog</name>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
</context>
<context>
    <name>Gq_PrintPreviewDialog</name>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>There is not enough memory to correctly display all the pages you have requested in this Print Preview Dialog.
Please reduce the number of pages to be shown concurrently by this dialog by selecting a smaller value in dialog&apos;s combo box.
This does not affect printing to the printer.</source>
        <translation>Es ist nicht genug Speicher vorhanden, um alle angeforderten Seiten in dieser Druckvorschau richtig anzuzeigen.
Bitte verringern Sie die Zahl der gleichzeitig angezeigten Seiten, indem Sie im Auswahlfeld des Dialogs einen kleineren Wert wählen.
Das Drucken auf dem Drucker ist davon nicht betroffen.</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+D</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+E</translation>
    </message>
    <message>
        <source>Alt+H</source>
        <translation>Alt+H</translation>
    </message>
    <message>
        <source>The document could not be printed on %1.</source>
        <translation>Das Dokument konnte nicht auf %1 gedruckt werden.</translation>
    </message>
    <message>
        <source>One Page</source>
        <translation>Eine Seite</translation>
    </message>
    <message>
        <source>Two Pages (%1x%2)</source>
        <translation>Zwei Seiten (%1x%2)</translation>
    </message>
    <message>
        <source>%1 Pages (%2x%3)</source>
        <translation>%1 Seiten (%2x%3)</translation>
    </message>
    <message>
        <source>Print the Document on %1</source>
        <translation>Das Dokument auf %1 drucken</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Pages %1-%2 of %3</source>
        <translation>Seiten %1-%2 von %3</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Einrichten</translation>
    </message>
    <message>
        <source>View/Edit Printer Properties</source>
        <translation>Druckereigenschaften anzeigen/bearbeiten</translation>
    </message>
    <message>
        <source>Page Orientation</source>
        <translation>Seitenausrichtung</translation>
    </message>
    <message>
        <source>Number of Preview Pages Displayed</source>
        <translation>Zahl der angezeigten Vorschauseiten</translation>
    </message>
    <message>
        <source>Zoom In - F8</source>
        <translation>Vergrößern - F8</translation>
    </message>
    <message>
        <source>Zoom Out - F7</source>
        <translation>Verkleinern - F7</translation>
    </message>
    <message>
        <source>Zoom Full - F6</source>
        <translation>Ganze Seiten - F6</translation>
    </message>
    <message>
        <source>Preview Pages Currently Displayed</source>
        <translation>Derzeit angezeigte Vorschauseiten</translation>
    </message>
    <message>
        <source>First Page - Alt+Home</source>
        <translation>Erste Seite - Alt+Pos1</translation>
    </message>
    <message>
        <source>Previous Page - Alt+PageUp</source>
        <translation>Vorige Seite - Alt+Bild auf</translation>
    </message>
    <message>
        <source>Next Page - Alt+PageDn</source>
        <translation>Nächste Seite - Alt+Bild ab</translation>
    </message>
    <message>
        <source>Last Page - Alt+End</source>
        <translation>Letzte Seite - Alt+Ende</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Gq_ProgressDialog</name>
    <message>
        <source>Progress Dialog</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Cancel Operation?</source>
        <translation>Vorgang abbrechen?</translation>
    </message>
    <message>
        <source>Do you want to cancel this operation?</source>
        <translation>Möchten Sie diesen Vorgang abbrechen?</translation>
    </message>
</context>
<context>
    <name>Gq_PropSheet</name>
    <message>
        <source>&amp;Apply</source>
        <translation>Ü&amp;bernehmen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Object Properties</source>
        <translation>Objekteigenschaften</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>Gq_QueryDialog</name>
    <message>
        <source>Query</source>
        <translation>Abfrage</translation>
    </message>
</context>
<context>
    <name>Gq_QueryDialogUi</name>
    <message>
        <source>Query</source>
        <translation>Abfrage</translation>
    </message>
    <message>
        <source>Top Text</source>
        <translation>Text oben</translation>
    </message>
    <message>
        <source>Left Text</source>
        <translation>Text links</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Alt+H</source>
        <translation>Alt+H</translation>
    </message>
</context>
<context>
    <name>Gq_QueryListDialog</name>
    <message>
        <source>Query List</source>
        <translation>Auswahlliste</translation>
    </message>
</context>
<context>
    <name>Gq_QueryListDialogUi</name>
    <message>
        <source>Query List</source>
        <translation>Auswahlliste</translation>
    </message>
    <message>
        <source>Top Text Label</source>
        <translation>Text oben</translation>
    </message>
    <message>
        <source>Column 1</source>
        <translation>Spalte 1</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
</context>
<context>
    <name>Gq_SaveModifiedFilesDialog</name>
    <message>
        <source>Save Modified Files</source>
        <translation>Geänderte Dateien speichern</translation>
    </message>
    <message>
        <source>The following files have been modifed.  Select the files you want to save by checking the box next to the name, and click the OK button.  Or click the Cancel button to cancel this operation.</source>
        <translation>Die folgenden Dateien wurden geändert. Kreuzen Sie das Kästchen neben jeder Datei an, die Sie speichern möchten, und klicken Sie auf OK. Oder klicken Sie auf Abbrechen, um diesen Vorgang abzubrechen.</translation>
    </message>
    <message>
        <source>&amp;Check All</source>
        <translation>Alle a&amp;uswählen</translation>
    </message>
    <message>
        <source>&amp;Uncheck All</source>
        <translation>Alle a&amp;bwählen</translation>
    </message>
</context>
<context>
    <name>Gq_SplashScreen</name>
    <message>
        <source>UNKNOWN</source>
        <translation>UNBEKANNT</translation>
    </message>
    <message>
        <source>Built with libGui_Gq. All rights reserved.</source>
        <translation>Erstellt mit libGui_Gq. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>Release Version: </source>
        <translation>Release-Version: </translation>
    </message>
    <message>
        <source>Application Version: </source>
        <translation>Anwendungsversion: </translation>
    </message>
</context>
<context>
    <name>Gq_TextEditInsertModeStatusPane</name>
    <message>
        <source>INS</source>
        <translation>EINF</translation>
    </message>
    <message>
        <source>OVR</source>
        <translation>ÜB</translation>
    </message>
    <message>
        <source>Insert Mode</source>
        <translation>Einfügemodus</translation>
    </message>
</context>
<context>
    <name>Gq_Wizard</name>
    <message>
        <source>Wizard</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Could not find page name %1
</source>
        <translation>Die Seite %1 wurde nicht gefunden
</translation>
    </message>
</context>
<context>
    <name>Gq_WizardUi</name>
    <message>
        <source>Wizard</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>&lt;font size=&quot;3&quot;&gt;Copyright (C) the makers of this program&lt;/font&gt;</source>
        <translation>&lt;font size=&quot;3&quot;&gt;Copyright (C) die Hersteller dieses Programms&lt;/font&gt;</translation>
    </message>
    <message>
        <source>All trademarks are the property of their owners.</source>
        <translation>Alle Marken sind Eigentum ihrer Inhaber.</translation>
    </message>
    <message>
        <source>Trademark notices</source>
        <translation>Hinweise zu Marken</translation>
    </message>
    <message>
        <source>&amp;More Info</source>
        <translation>&amp;Mehr Informationen</translation>
    </message>
    <message>
        <source>Alt+M</source>
        <translation>Alt+M</translation>
    </message>
    <message>
        <source>&amp;Advanced</source>
        <translation>&amp;Erweitert</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+E</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Zurück</translation>
    </message>
    <message>
        <source>Alt+B</source>
        <translation>Alt+Z</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Weiter &gt;</translation>
    </message>
    <message>
        <source>Alt+N</source>
        <translation>Alt+W</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Fertig stellen</translation>
    </message>
    <message>
        <source>Alt+F</source>
        <translation>Alt+F</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+A</translation>
    </message>
</context>
</TS>
