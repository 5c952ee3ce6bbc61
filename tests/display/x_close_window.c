/* x-close-window TITLE: sends WM_DELETE_WINDOW to every top-level window
   whose title is TITLE, as a window manager's close button does. Exit
   status 1 when no such window exists. */
#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <stdio.h>
#include <string.h>

/* Depth-first over the X window tree from w. It closes w when its WM_NAME equals the title, then
   recurses into every child, so windows nested under window manager frames are found too. Returns
   1 when any window was sent the request. */
static int closeByTitle(Display* d, Window w, const char* title) {
  int closed = 0;
  char* name = NULL;
  if (XFetchName(d, w, &name) && name) {
    if (strcmp(name, title) == 0) {
      XEvent e;
      memset(&e, 0, sizeof e);
      e.xclient.type = ClientMessage;
      e.xclient.window = w;
      e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
      e.xclient.format = 32;
      /* WM_DELETE_WINDOW in data.l[0] of a WM_PROTOCOLS client message is the ICCCM close request;
         the receiving client decides whether to close. */
      e.xclient.data.l[0] = (long)XInternAtom(d, "WM_DELETE_WINDOW", False);
      e.xclient.data.l[1] = CurrentTime;
      XSendEvent(d, w, False, NoEventMask, &e);
      closed = 1;
    }
    XFree(name);
  }
  Window root, parent, *children = NULL;
  unsigned int n = 0;
  if (XQueryTree(d, w, &root, &parent, &children, &n)) {
    for (unsigned int i = 0; i < n; i++) closed |= closeByTitle(d, children[i], title);
    if (children) XFree(children);
  }
  return closed;
}

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: x-close-window TITLE\n");
    return 2;
  }
  Display* d = XOpenDisplay(NULL);
  if (!d) {
    fprintf(stderr, "x-close-window: no display\n");
    return 2;
  }
  int closed = closeByTitle(d, DefaultRootWindow(d), argv[1]);
  XCloseDisplay(d);
  /* Exit status 0 when some window was asked to close, 1 when none matched; usage errors and a
     missing display give 2. */
  return closed ? 0 : 1;
}
