// Native controls of a window: making the widget of each control kind,
// painting owner-drawn buttons, and moving state between widgets and faces.
#pragma once
#include <map>
#include <string>
#include "view/view_state.h"

namespace view {

// Radio groups of one rebuild: the group key (the formed `group` value, ""
// for faces without one) and the group's unseen member, which is the one
// selected while no visible radio of the group is.
using RadioGroups = std::map<std::string, GtkWidget*>;

// The face's place in its window: `offset` (0x0 without one) and `size`
// (100x24 without one, each side at least 2).
void controlGeometry(const Value& face, int& x, int& y, int& width, int& height);
// Makes the widget of a control record, cut to the available area, and
// places it in the window.
void makeControl(WindowRecord* record, ControlRecord* control, int availableWidth, int availableHeight,
                 RadioGroups& groups);
// Stores an edit control's text into the face's `text` and a check box's or
// radio button's state into its `data` (a logic!).
void syncControl(ControlRecord* control);
// Puts the face's text (buttons, edits, checks, radios) and, for check
// boxes and radio buttons, its `data` into the widget.
void updateControlFromFace(ControlRecord* control);
// Where the caret and the selection of an edit control are, as character
// offsets (equal when nothing is selected).
struct EditCaret {
  int anchor = 0, caret = 0;
};
EditCaret editCaretOf(const ControlRecord* control);
// Gives an edit control the keyboard focus with the caret and selection put
// back where they were; an entry's text is not selected as a whole.
void focusEditAt(ControlRecord* control, const EditCaret& caret);
// True while widgets are set from faces: their signals are not user input.
bool settingControls();

}  // namespace view
