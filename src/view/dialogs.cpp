// Requesters and alerts: `alert` (a message box), `local-request-file` (the
// file chooser) and `request-file` built on it. Without a display the alert
// prints its message and the requesters answer none (false) with one line
// on standard error.
#include <gtk/gtk.h>
#include <cstdio>
#include <string>
#include <vector>
#include "core/series.h"
#include "eval/eval.h"
#include "eval/registry.h"
#include "text/mold.h"
#include "view/display.h"
#include "view/face.h"
#include "view/view_state.h"

namespace view {

namespace {

constexpr int kParmTitle = 0, kParmDirectory = 2, kParmFiles = 3, kParmFilterNames = 4, kParmFilterPatterns = 5,
              kParmSingle = 6, kParmSave = 7;

GtkWindow* activeWindow() {
  GtkWindow* found = nullptr;
  GList* toplevels = gtk_window_list_toplevels();
  for (GList* i = toplevels; i; i = i->next)
    if (gtk_window_is_active(GTK_WINDOW(i->data))) found = GTK_WINDOW(i->data);
  g_list_free(toplevels);
  if (!found)
    for (WindowRecord* r = gView.windows; r && !found; r = r->next)
      if (r->window) found = GTK_WINDOW(r->window);
  return found;
}

// A dialog takes the keyboard focus once it is on screen, also where no
// window manager gives it (until mapped, asking for the focus does nothing).
gboolean focusWhenMapped(GtkWidget* dialog, GdkEvent*, gpointer) {
  gtk_window_present(GTK_WINDOW(dialog));
  return FALSE;
}

int runDialog(GtkWidget* dialog) {
  g_signal_connect(dialog, "map-event", G_CALLBACK(focusWhenMapped), nullptr);
  gView.modalDepth++;
  int response = gtk_dialog_run(GTK_DIALOG(dialog));
  gView.modalDepth--;
  return response;
}

// alert message: shows the formed message and waits for OK; none. Window
// timers do not tick while the box is open.
void nAlert(Value& out, Value* args, int) {
  out = core::makeNone();
  std::string message = text::formText(args[0]);
  if (!ensureDisplay()) {
    std::printf("%s\n", message.c_str());
    std::fflush(stdout);
    return;
  }
  GtkWidget* box = gtk_message_dialog_new(activeWindow(), GTK_DIALOG_MODAL, GTK_MESSAGE_INFO, GTK_BUTTONS_OK, "%s",
                                          message.c_str());
  gtk_window_set_title(GTK_WINDOW(box), "PLEXA/View");
  runDialog(box);
  gtk_widget_destroy(box);
}

Value parmAt(const Value& parms, int i) {
  return i < core::seriesRemaining(parms) ? core::blockAt(parms)[i] : core::makeNone();
}

// "*.*" means every file here, where names need not have a dot.
void addPatterns(GtkFileFilter* filter, const std::string& patterns) {
  size_t from = 0;
  for (;;) {
    size_t end = patterns.find(';', from);
    std::string one = patterns.substr(from, end == std::string::npos ? std::string::npos : end - from);
    gtk_file_filter_add_pattern(filter, one == "*.*" ? "*" : one.c_str());
    if (end == std::string::npos) break;
    from = end + 1;
  }
}

void addFilter(GtkWidget* chooser, const std::string& name, const std::string& pattern) {
  GtkFileFilter* filter = gtk_file_filter_new();
  gtk_file_filter_set_name(filter, (name + " (" + pattern + ")").c_str());
  addPatterns(filter, pattern);
  gtk_file_chooser_add_filter(GTK_FILE_CHOOSER(chooser), filter);
}

void addFilters(GtkWidget* chooser, const Value& names, const Value& patterns) {
  if (names.type != Type::Block || patterns.type != Type::Block) {
    addFilter(chooser, "All Files", "*.*");
    return;
  }
  int32_t n = std::min(core::seriesRemaining(names), core::seriesRemaining(patterns));
  for (int32_t i = 0; i < n; i++)
    addFilter(chooser, textOfValue(core::blockAt(names)[i]), textOfValue(core::blockAt(patterns)[i]));
}

std::string directoryOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return "./";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Shows the chooser the parameter block describes; on OK writes the chosen
// directory (file!) into item 3 and a new block of the chosen files into
// item 4 and answers true. Cancelling answers false.
bool requestFiles(const Value& parms) {
  if (parms.type != Type::Block || core::seriesRemaining(parms) < 4) return false;
  if (!ensureDisplay()) {
    std::fflush(stdout);
    std::fprintf(stderr, "** request-file: no display, no file chosen\n");
    return false;
  }
  bool save = core::isTrue(parmAt(parms, kParmSave));
  bool single = core::isTrue(parmAt(parms, kParmSingle));
  std::string title = textOfValue(parmAt(parms, kParmTitle));
  GtkWidget* chooser = gtk_file_chooser_dialog_new(
      title.c_str(), activeWindow(), save ? GTK_FILE_CHOOSER_ACTION_SAVE : GTK_FILE_CHOOSER_ACTION_OPEN, "_Cancel",
      GTK_RESPONSE_CANCEL, save ? "_Save" : "_Open", GTK_RESPONSE_ACCEPT, nullptr);
  GtkFileChooser* fc = GTK_FILE_CHOOSER(chooser);
  gtk_file_chooser_set_select_multiple(fc, !save && !single);
  gtk_file_chooser_set_do_overwrite_confirmation(fc, save);
  addFilters(chooser, parmAt(parms, kParmFilterNames), parmAt(parms, kParmFilterPatterns));
  std::string directory = textOfValue(parmAt(parms, kParmDirectory));
  if (!directory.empty()) gtk_file_chooser_set_current_folder(fc, directory.c_str());
  Value files = parmAt(parms, kParmFiles);
  if (files.type == Type::Block && core::seriesRemaining(files) > 0) {
    std::string first = textOfValue(core::blockAt(files)[0]);
    if (save)
      gtk_file_chooser_set_current_name(fc, first.c_str());
    else if (!first.empty())
      gtk_file_chooser_set_filename(fc, first.c_str());
  }
  bool confirmed = runDialog(chooser) == GTK_RESPONSE_ACCEPT;
  std::vector<std::string> chosen;
  if (confirmed) {
    GSList* names = gtk_file_chooser_get_filenames(fc);
    for (GSList* i = names; i; i = i->next) chosen.push_back(static_cast<char*>(i->data));
    g_slist_free_full(names, g_free);
  }
  gtk_widget_destroy(chooser);
  if (!confirmed || chosen.empty()) return false;
  Value block = core::makeBlock((int32_t)chosen.size());
  for (const std::string& path : chosen) core::appendCell(block.u.series, core::makeString(path, Type::File));
  Value* cells = core::mutableBlockAt(parms);
  cells[kParmDirectory] = core::makeString(directoryOf(chosen.front()), Type::File);
  cells[kParmFiles] = block;
  return true;
}

void nLocalRequestFile(Value& out, Value* args, int) { out = core::makeLogic(requestFiles(args[0])); }

// request-file /title /file /filter /keep /only /path /save: a block of
// the chosen files, one file with /only, none when cancelled.
void nRequestFile(Value& out, Value* args, int count) {
  int slot;
  Value title = core::makeString("Select a File:");
  if (eval::hasRefinement(args, count, "title", &slot) && args[slot].type == Type::String) title = args[slot];
  Value files = core::makeBlock(1);
  if (eval::hasRefinement(args, count, "file", &slot)) {
    if (args[slot].type == Type::File) core::appendCell(files.u.series, args[slot]);
    if (args[slot].type == Type::Block) files = args[slot];
  }
  Value pattern = core::makeString("*.*");
  if (eval::hasRefinement(args, count, "filter", &slot)) {
    const Value& filt = args[slot];
    if (filt.type == Type::String) pattern = filt;
    if (filt.type == Type::Block && core::seriesRemaining(filt) > 0) pattern = core::blockAt(filt)[0];
  }
  bool only = eval::hasRefinement(args, count, "only");
  Value names = core::makeBlock(1), patterns = core::makeBlock(1);
  core::appendCell(names.u.series, core::makeString("All Files"));
  core::appendCell(patterns.u.series, pattern);
  Value parms = core::makeBlock(8);
  for (const Value& v : {title, core::makeString("Select"), core::makeString(".", Type::File), files, names, patterns,
                         core::makeLogic(only), core::makeLogic(eval::hasRefinement(args, count, "save"))})
    core::appendCell(parms.u.series, v);
  out = core::makeNone();
  if (!requestFiles(parms)) return;
  Value chosen = core::blockAt(parms)[kParmFiles];
  if (!only)
    out = chosen;
  else if (core::seriesRemaining(chosen) > 0)
    out = core::blockAt(chosen)[0];
}

const eval::NativeImpl kDialogNatives[] = {
    {"alert", nAlert},
    {"local-request-file", nLocalRequestFile},
    {"request-file", nRequestFile},
};
NATIVE_LIST(kDialogNatives);

}  // namespace
}  // namespace view
