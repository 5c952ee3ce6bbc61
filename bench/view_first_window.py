# A window of 200 widgets (canvases, buttons, entries, check buttons): the
# process starts, shows it, and ends at its first paint.
import sys
import tkinter as tk

root = tk.Tk()
root.title("bench")
root.geometry("800x320")
for i in range(200):
    x, y = i % 20 * 40, i // 20 * 30
    kind = i % 4
    if kind == 0:
        w = tk.Button(root, text=str(i + 1), bg="#c8c8ff")
    elif kind == 1:
        w = tk.Entry(root)
        w.insert(0, str(i + 1))
    elif kind == 2:
        w = tk.Checkbutton(root, text=str(i + 1))
    else:
        w = tk.Canvas(root, bg="#c8c8ff", highlightthickness=0)
        w.create_text(4, 4, text=str(i + 1), anchor="nw")
    w.place(x=x, y=y, width=38, height=28)
last = tk.Canvas(root, width=10, height=10)
last.place(x=0, y=300)


def painted(_event):
    print("mapped 200")
    sys.stdout.flush()
    root.destroy()


last.bind("<Expose>", painted)
root.mainloop()
