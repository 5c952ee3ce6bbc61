// Native controls: owner-drawn buttons, edit fields and areas, check boxes,
// toggle buttons, radio buttons, and canvases for every other face.
#include "view/controls.h"
#include <algorithm>
#include <cstring>
#include <unordered_map>
#include "core/series.h"
#include "view/canvas.h"
#include "view/events.h"
#include "view/face.h"
#include "view/font.h"
#include "text/mold.h"

namespace view {

namespace {

// Builds and updates the GTK widgets behind a window's controls. makeControl sizes a control from
// its face, has makeWidget create the widget for its kind, and puts it in the window's layout.
// setEditText and setChecked copy face values into widgets and record the shown value in shownText
// or shownData. syncControl copies widget state back only while the face still holds that shown
// value. Every programmatic set raises gSettingControls through SettingControls, so event handlers
// can use settingControls to tell those changes from user input.
bool gSettingControls = false;

// Raises gSettingControls and restores the earlier value on exit, so nested guards keep it raised
// until the outermost one ends.
struct SettingControls {
  bool saved = gSettingControls;
  SettingControls() { gSettingControls = true; }
  ~SettingControls() { gSettingControls = saved; }
};

// One style provider per distinct font, parsed once and kept for the life
// of the process: windows use few fonts and are rebuilt often.
GtkStyleProvider* fontProvider(const FontSpec& font) {
  static std::unordered_map<std::string, GtkCssProvider*> providers;
  // The CSS text is the cache key, so specs that differ only in fields not written here share one
  // provider.
  std::string css = "* { font-family: \"" + font.name + "\"; font-size: " + std::to_string(font.size) +
                    "px; font-weight: " + (font.bold ? "bold" : "normal") +
                    "; font-style: " + (font.italic ? "italic" : "normal") + "; }";
  GtkCssProvider*& provider = providers[css];
  if (!provider) {
    provider = gtk_css_provider_new();
    // A null error argument means parse errors are not collected.
    gtk_css_provider_load_from_data(provider, css.c_str(), -1, nullptr);
  }
  return GTK_STYLE_PROVIDER(provider);
}

void setWidgetFont(GtkWidget* widget, const FontSpec& font) {
  gtk_style_context_add_provider(gtk_widget_get_style_context(widget), fontProvider(font),
                                 GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
}

// A label child for check boxes, toggles and radios, so the face's font
// reaches the text.
GtkWidget* labelledButton(GtkWidget* button, const Value& face) {
  GtkWidget* label = gtk_label_new(faceText(face).c_str());
  setWidgetFont(label, fontOf(face));
  gtk_container_add(GTK_CONTAINER(button), label);
  return button;
}

bool checkedByFace(const Value& face) {
  Value* data = faceField(face, "data");
  // A data value that core::isTrue accepts checks the box; otherwise a logic state of true does.
  if (data && core::isTrue(*data)) return true;
  Value* state = faceField(face, "state");
  return state && state->type == Type::Logic && state->u.flag;
}

std::string radioGroupKey(const Value& face) {
  Value* group = faceField(face, "group");
  // Faces with no group, or with a none group, share the "" key.
  return group && group->type != Type::None ? text::moldText(*group) : std::string();
}

GtkWidget* makeRadio(WindowRecord* r, const Value& face, RadioGroups& groups) {
  // The map slot is filled on first use. ref_sink takes a reference, which the record's
  // hiddenRadios array holds, because this radio is never put in a container.
  GtkWidget*& hidden = groups[radioGroupKey(face)];
  if (!hidden) {
    hidden = gtk_radio_button_new(nullptr);
    g_object_ref_sink(hidden);
    g_ptr_array_add(r->hiddenRadios, hidden);
  }
  return labelledButton(gtk_radio_button_new_from_widget(GTK_RADIO_BUTTON(hidden)), face);
}

void setChecked(ControlRecord* c) {
  bool checked = checkedByFace(c->face);
  SettingControls setting;
  if (checked) {
    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(c->input), TRUE);
  } else if (c->kind == kRadio) {
    // Unselecting a radio selects its group's unseen member.
    GSList* group = gtk_radio_button_get_group(GTK_RADIO_BUTTON(c->input));
    // This acts only while this radio is active; the member with no parent is the hidden radio
    // from makeRadio.
    for (GSList* g = group; g; g = g->next)
      if (!gtk_widget_get_parent(GTK_WIDGET(g->data)) && gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(c->input)))
        gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(g->data), TRUE);
  } else {
    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(c->input), FALSE);
  }
  Value* data = faceField(c->face, "data");
  // Records what the widget now shows, for the unchangedSince check in syncControl.
  c->shownData = data ? *data : core::makeNone();
}

void setEditText(ControlRecord* c) {
  std::string text = faceText(c->face);
  SettingControls setting;
  if (c->kind == kField) {
    gtk_entry_set_text(GTK_ENTRY(c->input), text.c_str());
  } else {
    gtk_text_buffer_set_text(gtk_text_view_get_buffer(GTK_TEXT_VIEW(c->input)), text.c_str(), (int)text.size());
  }
  Value* field = faceField(c->face, "text");
  // Keeps the face's field value itself, not the string set, because unchangedSince compares
  // series by identity.
  c->shownText = field ? *field : core::makeNone();
}

std::string editText(const ControlRecord* c) {
  if (c->kind == kField) return gtk_entry_get_text(GTK_ENTRY(c->input));
  GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(c->input));
  GtkTextIter start, end;
  gtk_text_buffer_get_bounds(buffer, &start, &end);
  // TRUE includes hidden characters; the returned copy is freed after it is converted to a
  // std::string.
  gchar* text = gtk_text_buffer_get_text(buffer, &start, &end, TRUE);
  std::string whole(text);
  g_free(text);
  return whole;
}

// The same value in the face as when the widget last showed it.
bool unchangedSince(const Value* field, const Value& shown) {
  if (!field) return shown.type == Type::None;
  if (field->type != shown.type) return false;
  // Series compare by identity and index, not contents, so a face given a new string with the same
  // text counts as changed; other values compare the raw union bytes.
  if (core::isSeriesType(field->type)) return field->u.series == shown.u.series && field->index == shown.index;
  return std::memcmp(&field->u, &shown.u, sizeof field->u) == 0;
}

GtkWidget* makeWidget(WindowRecord* r, ControlRecord* c, RadioGroups& groups) {
  const Value& face = c->face;
  switch (c->kind) {
    case kButton: {
      GtkWidget* button = gtk_button_new();
      // The button is painted entirely by drawOwnerButton through its draw signal.
      gtk_style_context_add_class(gtk_widget_get_style_context(button), "plexa-owner-drawn");
      g_signal_connect(button, "draw", G_CALLBACK(drawOwnerButton), r);
      c->input = button;
      return button;
    }
    case kField: {
      GtkWidget* entry = gtk_entry_new();
      // Zero characters leaves the width to the size request set in makeControl.
      gtk_entry_set_width_chars(GTK_ENTRY(entry), 0);
      setWidgetFont(entry, fontOf(face));
      c->input = entry;
      setEditText(c);
      return entry;
    }
    case kArea: {
      GtkWidget* scroller = gtk_scrolled_window_new(nullptr, nullptr);
      gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scroller), GTK_POLICY_NEVER, GTK_POLICY_ALWAYS);
      gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(scroller), GTK_SHADOW_IN);
      GtkWidget* view = gtk_text_view_new();
      gtk_text_view_set_wrap_mode(GTK_TEXT_VIEW(view), GTK_WRAP_WORD_CHAR);
      setWidgetFont(view, fontOf(face));
      gtk_container_add(GTK_CONTAINER(scroller), view);
      c->input = view;
      setEditText(c);
      // The scroller is the widget placed in the window, while input is the text view that
      // setEditText and editText use.
      return scroller;
    }
    case kCheck:
    case kRadio: {
      GtkWidget* button = c->kind == kRadio        ? makeRadio(r, face, groups)
                          : isToggleStyle(face) ? labelledButton(gtk_toggle_button_new(), face)
                                                  : labelledButton(gtk_check_button_new(), face);
      c->input = button;
      setChecked(c);
      return button;
    }
    default: {
      GtkWidget* canvas = gtk_drawing_area_new();
      g_signal_connect(canvas, "draw", G_CALLBACK(drawCanvasWidget), r);
      // A canvas has no input, so syncControl and focusEditAt skip it.
      c->input = nullptr;
      return canvas;
    }
  }
}

}  // namespace

bool settingControls() { return gSettingControls; }

EditCaret editCaretOf(const ControlRecord* c) {
  EditCaret at;
  if (c->kind == kField) {
    int start = 0, end = 0;
    if (gtk_editable_get_selection_bounds(GTK_EDITABLE(c->input), &start, &end)) {
      // The caret is the end the selection was extended to.
      int position = gtk_editable_get_position(GTK_EDITABLE(c->input));
      // When the cursor is at start, the anchor is end: a selection of 2..5 with the cursor at 2
      // gives anchor 5, caret 2.
      at = position == start ? EditCaret{end, start} : EditCaret{start, end};
    } else {
      at.anchor = at.caret = gtk_editable_get_position(GTK_EDITABLE(c->input));
    }
  } else if (c->kind == kArea) {
    GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(c->input));
    GtkTextIter insert, bound;
    gtk_text_buffer_get_iter_at_mark(buffer, &insert, gtk_text_buffer_get_insert(buffer));
    gtk_text_buffer_get_iter_at_mark(buffer, &bound, gtk_text_buffer_get_selection_bound(buffer));
    // The selection-bound mark is the anchor and the insert mark is the caret.
    at = {gtk_text_iter_get_offset(&bound), gtk_text_iter_get_offset(&insert)};
  }
  return at;
}

void focusEditAt(ControlRecord* c, const EditCaret& at) {
  if (c->kind == kField) {
    gtk_entry_grab_focus_without_selecting(GTK_ENTRY(c->input));
    // select_region with anchor first leaves the cursor at caret.
    gtk_editable_select_region(GTK_EDITABLE(c->input), at.anchor, at.caret);
  } else if (c->kind == kArea) {
    gtk_widget_grab_focus(c->input);
    GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(c->input));
    GtkTextIter insert, bound;
    gtk_text_buffer_get_iter_at_offset(buffer, &insert, at.caret);
    gtk_text_buffer_get_iter_at_offset(buffer, &bound, at.anchor);
    gtk_text_buffer_select_range(buffer, &insert, &bound);
  } else if (c->input) {
    gtk_widget_grab_focus(c->input);
  }
}

void controlGeometry(const Value& face, int& x, int& y, int& width, int& height) {
  int64_t ox = 0, oy = 0, w = 100, h = 24;
  pairField(face, "offset", ox, oy);
  pairField(face, "size", w, h);
  // Offsets are clamped to ±1048576 and sides to 2..32768, so huge face values still fit in an
  // int.
  x = (int)std::clamp<int64_t>(ox, -(1 << 20), 1 << 20);
  y = (int)std::clamp<int64_t>(oy, -(1 << 20), 1 << 20);
  width = (int)std::clamp<int64_t>(w, 2, 1 << 15);
  height = (int)std::clamp<int64_t>(h, 2, 1 << 15);
}

void makeControl(WindowRecord* r, ControlRecord* c, int availableWidth, int availableHeight, RadioGroups& groups) {
  int x, y, width, height;
  controlGeometry(c->face, x, y, width, height);
  // Only the size is cut to the available area; the widget still goes at the face's offset.
  width = std::min(width, availableWidth);
  height = std::min(height, availableHeight);
  GtkWidget* widget = makeWidget(r, c, groups);
  c->widget = widget;
  gtk_widget_set_size_request(widget, width, height);
  gtk_layout_put(GTK_LAYOUT(r->layout), widget, x, y);
  // connectControlEvents runs after makeWidget has set input and widget.
  connectControlEvents(r, c);
  gtk_widget_show_all(widget);
}

void syncControl(ControlRecord* c) {
  if (!c->input) return;
  if (c->kind == kField || c->kind == kArea) {
    Value* field = faceField(c->face, "text");
    // When the face's text was replaced after the widget showed it, the new face value is kept and
    // the widget's text is not stored.
    if (!unchangedSince(field, c->shownText)) return;
    std::string text = editText(c);
    // Nothing is stored when the face string already equals the widget text, so the same series
    // stays in place.
    if (field && field->type == Type::String && core::textOf(*field) == text) return;
    Value stored = core::makeString(text);
    setFaceField(c->face, "text", stored);
    c->shownText = stored;
  } else if (c->kind == kCheck || c->kind == kRadio) {
    Value* data = faceField(c->face, "data");
    if (!unchangedSince(data, c->shownData)) return;
    // Always stores a logic value, even when data held some other true value before.
    Value stored = core::makeLogic(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(c->input)));
    setFaceField(c->face, "data", stored);
    c->shownData = stored;
  }
}

void updateControlFromFace(ControlRecord* c) {
  switch (c->kind) {
    case kField:
    case kArea:
      setEditText(c);
      break;
    case kCheck:
    case kRadio:
      // Only a label child is retitled; buttons built by labelledButton have one.
      if (GtkWidget* label = gtk_bin_get_child(GTK_BIN(c->input)); label && GTK_IS_LABEL(label))
        gtk_label_set_text(GTK_LABEL(label), faceText(c->face).c_str());
      setChecked(c);
      break;
    default:
      break;
  }
}

}  // namespace view
