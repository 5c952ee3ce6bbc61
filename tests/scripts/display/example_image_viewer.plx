; The image viewer example: Open shows the file chooser, a typed path and
; Return open the image, which the picture face then shows; cancelling a
; second chooser changes nothing. A screenshot taken while the window is
; open shows the image's colour in the picture face.
folder: rejoin [%/tmp/plexa-viewer replace copy get-env "DISPLAY" ":" "-" %/]
if not exists? folder [make-dir folder]
photo: make image! 40x30
repeat i length? photo [poke photo i either i <= 600 [200.30.30] [30.30.200]]
save join folder %photo.png photo
do %../../../examples/gui/image_viewer.plx
print get-face info                                  ; expect: photo.png, 40 by 30 pixels
print [shown/image/size pick shown/image 1 pick shown/image 1200]   ; expect: 40x30 200.30.30.0 30.30.200.0
screen: load join folder %screen.png
corner: shown/offset + 5x5
print pick screen corner/y * screen/size/x + corner/x + 1   ; expect: 200.30.30.0
delete join folder %screen.png
delete join folder %photo.png
delete folder
; The chooser may drop keys while it fills its list (slow under the
; sanitizers), so clicks and the typed path are repeated until they take.
; input: xdotool search --sync --name "^PLEXA - Image viewer$" sleep 0.5
; input: until xdotool search --name "^Open an image$"; do xdotool mousemove 70 32 click 1 sleep 5; done
; input: while xdotool search --name "^Open an image$" windowfocus --sync %1 sleep 0.5 key ctrl+l sleep 0.5 key ctrl+a type --delay 60 "/tmp/plexa-viewer${DISPLAY/:/-}/photo.png"; do sleep 0.5; xdotool key Return; sleep 3; done
; input: until xdotool search --name "^Open an image$"; do xdotool mousemove 70 32 click 1 sleep 5; done
; input: while xdotool search --name "^Open an image$" windowfocus --sync %1 key Escape; do sleep 1; done
; input: import -window root "/tmp/plexa-viewer${DISPLAY/:/-}/screen.png"
; input: x-close-window "PLEXA - Image viewer"
