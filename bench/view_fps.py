# A canvas animated at 60 a second: each timer tick moves a box and the
# canvas repaints; frames are counted per tick.
import time
import tkinter as tk

root = tk.Tk()
root.title("fps")
canvas = tk.Canvas(root, width=300, height=200, bg="white", highlightthickness=0)
canvas.pack()
frames = 0
pos = 0
start = None


def tick():
    global frames, pos
    pos = (pos + 3) % 260
    canvas.delete("all")
    canvas.create_rectangle(pos, pos % 160, pos + 40, pos % 160 + 40, fill="#c80000", outline="black")
    canvas.create_line(0, 0, 300, 200)
    canvas.update_idletasks()
    frames += 1
    root.after(1000 // 60, tick)


def begin():
    global frames, start
    frames = 0
    start = time.monotonic()
    root.after(5000, finish)


def finish():
    print("fps", frames / (time.monotonic() - start))
    root.destroy()


root.after(1000 // 60, tick)
root.after(1000, begin)
root.mainloop()
