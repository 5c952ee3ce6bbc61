PLEXA [
    title: "View Desktop"
    name: viewtop
    purpose: "The LYT layout dialect, face values, popups built on View and the desktop."
]

;-- The layout dialect
;
; A layout description is read left to right. A face is an optional set-word,
; a style word and its facets; anything else is a placement keyword. Faces
; are placed at the current position, which then moves past the face and the
; gap along the flow (down in column flow, right in row flow). Styles are
; prototype faces kept in a style sheet: a block of style words each followed
; by its face. A style made with DEFINE or STYLIZE keeps the STYLE word of
; the built-in style it derives from, so it becomes the same kind of control.

facet-words: [
    font font-size font-name bold italic underline left center right top middle bottom
    wrap no-wrap para edge effect feel with data rate hidden disabled in-group options
]

lyt-words: [
    row column next-row next-column anchor place advance margin gap size title
    background define init
]

; Styles whose faces become native controls: inside a group they are moved
; into the window's pane, where native controls live.
lyt-native-styles: [
    button btn btn-enter btn-cancel btn-help toggle tog field area
    check check-mark check-line radio radio-line rotary
]
lyt-logic-styles: [check check-mark check-line radio radio-line rotary toggle tog]
lyt-radio-styles: [radio radio-line rotary]
lyt-number-styles: [slider scroller progress]
lyt-list-styles: [list-box drop-down]
lyt-line-height: 16

track: func [
    "Prints the style, offset and size of a laid-out face and its pane (debug helper)."
    face [object!] "The face"
    /local item
][
    print ["[lyt]" face/style face/offset face/size]
    if block? face/pane [foreach item face/pane [if object? item [track item]]]
    exit
]

lyt-error: func [
    "Raises invalid-arg for a layout description item it cannot use."
    item "The item"
] [cause-error 'script 'invalid-arg :item]

; Sliders and scrollers follow the pointer while the button is down and run
; their action when it is released.
lyt-drag-feel: make object! [
    redraw: none detect: none over: none
    engage: func [face action event /local along] [
        if action = 'down [face/lyt-drag: true]
        if all [face/lyt-drag find [down over up] action] [
            along: either face/size/x >= face/size/y [
                event/offset/x / max 1 face/size/x
            ][
                event/offset/y / max 1 face/size/y
            ]
            face/data: min 1 max 0 along
            lyt-refresh face
            show face
        ]
        if action = 'up [
            face/lyt-drag: false
            lyt-run-action face
        ]
    ]
]

; A drop-down opens a popup list of its lines under itself on a click; picking
; a line closes the popup, shows the line and runs the drop-down's action.
lyt-drop-feel: make object! [
    redraw: none detect: none over: none
    engage: func [face action event /local popup] [
        if action = 'up [
            popup: layout reduce [
                'margin 0x0
                'list-box as-pair face/size/x lyt-line-height * max 1 min 8 length? face/data
                'data face/data [lyt-drop-pick face/lyt-window/drop value]
            ]
            popup/drop: face
            popup/text: face/text
            popup/offset: (screen-offset? face) + as-pair 0 face/size/y
            show-popup popup
        ]
    ]
]

lyt-drop-pick: func [
    "Closes a drop-down's popup, shows the picked line and runs the drop-down's action."
    drop [object!] "The drop-down face"
    line "The picked line, or NONE"
][
    hide-popup
    drop/picked: line
    lyt-refresh drop
    show drop
    lyt-run-action drop
]

; The prototype of every laid-out face: the base face with the fields that
; layouts and the face-value functions use.
lyt-face: make face [
    color: none
    style: none
    keycode: none
    group: none
    visible?: true
    picked: none
    lyt-top: 0
    lyt-drag: false
    lyt-auto: none
    lyt-initial: none
    lyt-window: none
]

lyt-font: func [
    "Makes a font object of a size and alignment for a layout style."
    size [integer!] "Font size" align [word!] "Horizontal alignment" /bold "Bold face"
] [
    make system/standard/font [
        size: size align: align valign: 'top style: either bold ['bold] [none]
    ]
]

lyt-edge: make object! [color: 128.128.128 image: none effect: none size: 2x2]

lyt-para: func ["Makes the para object layout styles start with."] [make system/standard/para [origin: 2x2 margin: 2x2]]

lyt-style: func [
    "Makes a style: a copy of PARENT with FIELDS set and, when NAME is given, that STYLE word."
    parent [object!] "The face to copy" fields [block!] "Field values to set"
    /named "Records the style name" name [word!] "The style name"
    /local s
][
    s: make parent fields
    if named [s/style: name]
    s
]

lyt-text-style: func [
    "Makes a text style that sizes itself to its text."
    name "The style name" size "Font size" /bold "Bold face"
] [
    lyt-style/named lyt-face compose [
        font: (either bold [lyt-font/bold size 'left] [lyt-font size 'left])
        para: lyt-para lyt-auto: 'text size: 0x0
    ] name
]

lyt-control: func [
    "Makes a control style of a size with centred text."
    name "The style name" size "The default size" fields "Further field values"
] [
    lyt-style/named lyt-face append compose [size: (size) font: lyt-font 12 'center para: lyt-para] fields name
]

lyt-styles: reduce [
    'text lyt-text-style 'text 12
    'heading lyt-text-style/bold 'heading 20
    'subheading lyt-text-style/bold 'subheading 16
    'note lyt-text-style 'note 10
    'box lyt-style/named lyt-face [size: 100x100 color: 128.128.128] 'box
    'group lyt-style/named lyt-face [size: 0x0 color: 128.128.128 lyt-auto: 'group pane: none] 'group
    'picture lyt-style/named lyt-face [size: 100x100 lyt-auto: 'picture] 'picture
    'separator lyt-style/named lyt-face [size: 200x3 color: 128.128.128] 'separator
    'button lyt-control 'button 100x24 []
    'btn lyt-control 'btn 100x24 []
    'btn-enter lyt-control 'btn-enter 100x24 [keycode: #"^M"]
    'btn-cancel lyt-control 'btn-cancel 100x24 [keycode: #"^["]
    'btn-help lyt-control 'btn-help 100x24 []
    'toggle lyt-control 'toggle 100x24 [data: false]
    'tog lyt-control 'tog 100x24 [data: false]
    'field lyt-control 'field 200x24 [text: copy "" font: lyt-font 12 'left]
    'area lyt-control 'area 400x150 [text: copy "" font: lyt-font 12 'left]
    'check lyt-control 'check 16x16 [data: false]
    'check-mark lyt-control 'check-mark 16x16 [data: false]
    'check-line lyt-control 'check-line 16x16 [data: false lyt-auto: 'line font: lyt-font 12 'left]
    'radio lyt-control 'radio 16x16 [data: false]
    'radio-line lyt-control 'radio-line 16x16 [data: false lyt-auto: 'line font: lyt-font 12 'left]
    'rotary lyt-control 'rotary 16x16 [data: false]
    'slider lyt-control 'slider 200x16 [data: 0 color: 200.200.200 feel: lyt-drag-feel]
    'scroller lyt-control 'scroller 16x200 [data: 0 color: 200.200.200 feel: lyt-drag-feel]
    'progress lyt-control 'progress 200x16 [data: 0 color: 200.200.200]
    'readout lyt-control 'readout 200x24 [color: 255.255.255 font: lyt-font 12 'left]
    'list-box lyt-control 'list-box 200x100 [color: 255.255.255 data: copy [] font: lyt-font 12 'left]
    'drop-down lyt-control 'drop-down 200x24 [color: 255.255.255 data: copy [] font: lyt-font 12 'left feel: lyt-drop-feel]
    'shortcut lyt-style/named lyt-face [size: 0x0 visible?: false] 'shortcut
    'hotspot lyt-style/named lyt-face [size: 100x24] 'hotspot
]


; Sets a face's name with no locals in the way: names written at the top of
; a script are looked up from the current function outwards.
lyt-set: func [
    "Sets the word a layout description names to a face."
    lyt-name "The word" lyt-face-value "The face"
] [set lyt-name lyt-face-value]

lyt-run-action: func [
    "Runs the action of a face (a function gets the face and its value; a block is done)."
    face "The face"
] [
    case [
        function? get in face 'action [face/action face get-face face]
        block? get in face 'action [do face/action]
    ]
]

lyt-refresh: func [
    "Rebuilds what a canvas style shows from its data: bars, knobs and list lines."
    face [object!] "The canvas face"
    /local w h lines top y line item
][
    w: face/size/x h: face/size/y
    switch face/style [
        progress [
            face/effect: compose/deep [draw [pen none fill-pen 60.110.200 box 0x0 (as-pair to-integer w * face/data h)]]
        ]
        slider [
            face/effect: compose/deep [draw [pen none fill-pen 90.90.90 box (as-pair to-integer (w - 10) * face/data 0) (as-pair 10 + to-integer (w - 10) * face/data h)]]
        ]
        scroller [
            face/effect: compose/deep [draw [pen none fill-pen 90.90.90 box (as-pair 0 to-integer (h - 10) * face/data) (as-pair w 10 + to-integer (h - 10) * face/data)]]
        ]
        drop-down [face/text: either face/picked [copy face/picked] [copy ""]]
        list-box [
            lines: to-integer h / lyt-line-height
            face/lyt-top: max 0 min face/lyt-top (length? face/data) - lines
            face/pane: copy []
            y: 0
            foreach line copy/part at face/data face/lyt-top + 1 lines [
                item: make lyt-face [
                    style: 'list-line
                    text: form line
                    offset: as-pair 0 y
                    size: as-pair w lyt-line-height
                    font: face/font
                    para: face/para
                    color: either all [face/picked face/picked = text] [180.200.240] [none]
                ]
                ; The line's action holds its list itself: a click picks it there.
                item/action: reduce ['lyt-pick face form line]
                append face/pane item
                y: y + lyt-line-height
            ]
        ]
    ]
]

lyt-scroll-to-picked: func [
    "Scrolls a list face so that its picked line and the lines next to it are in view."
    list [object!] "The list face"
    /local pos lines
][
    if all [list/picked pos: find list/data list/picked] [
        lines: to-integer list/size/y / lyt-line-height
        pos: (index? pos) - 1
        if pos >= (list/lyt-top + lines - 1) [list/lyt-top: pos - lines + 2]
        if pos <= list/lyt-top [list/lyt-top: pos - 1]
    ]
]

lyt-pick: func [
    "Picks a line of a list face (scrolling so that it and its neighbours stay in view) and runs its action."
    list [object!] "The list face" line [string! none!] "The line to pick (NONE picks none)"
][
    list/picked: line
    lyt-scroll-to-picked list
    lyt-refresh list
    show list
    lyt-run-action list
]

lyt-own: func [
    "Gives a new face its own font, para and edge objects, so facets change only this face."
    face [object!] "The face"
][
    if object? face/font [face/font: make face/font []]
    if object? face/para [face/para: make face/para []]
    if object? face/edge [face/edge: make face/edge []]
    if block? face/data [face/data: copy face/data]
]

lyt-with-word: func [
    "Returns a new block of the words of a font style or options value (none, a word or a block) and one more word."
    words [none! word! block!] "The value" extra [word!] "The word to add"
][
    union case [block? words [copy words] word? words [reduce [words]] true [copy []]] reduce [extra]
]

lyt-facets: func [
    "Applies the facets that follow a style word; returns the face (WITH makes a new one) and the description after them."
    face [object!] "The face" specs [block!] "The description from the facets on"
    sheet [block!] "The styles in force" gap [pair!] "The space between faces"
    /local item colors arg sized inner
][
    colors: 0
    sized: none
    while [not tail? specs] [
        item: first specs
        case [
            string? :item [face/text: copy item]
            pair? :item [face/size: item sized: 'pair]
            integer? :item [face/size: as-pair item face/size/y if not sized [sized: 'width]]
            tuple? :item [
                either colors = 0 [face/color: item] [face/font/color: item]
                colors: colors + 1
            ]
            block? :item [
                either all [face/lyt-auto = 'group none? face/pane] [
                    face/pane: item
                ][
                    face/action: func [face value] append copy [value: get-face face] item
                ]
            ]
            any [file? :item url? :item] [face/image: load item]
            image? :item [face/image: item]
            char? :item [face/keycode: item]
            logic? :item [face/data: item]
            all [word? :item find [true false yes no on off] item] [face/data: get item]
            all [word? :item find facet-words item] [
                arg: second specs
                switch item [
                    font [face/font: make face/font arg]
                    font-size [face/font/size: arg]
                    font-name [face/font/name: arg]
                    para [face/para: make face/para arg]
                    edge [face/edge: make either object? face/edge [face/edge] [lyt-edge] arg]
                    effect [face/effect: arg]
                    feel [face/feel: make either object? face/feel [face/feel] [feel] arg]
                    with [face: with face arg]
                    data [
                        if word? :arg [arg: get arg]
                        face/data: either block? :arg [copy arg] [:arg]
                    ]
                    rate [face/rate: arg]
                    in-group [face/group: to-word arg]
                    options [face/options: arg]
                ]
                either find [font font-size font-name para edge effect feel with data rate in-group options] item [
                    if tail? next specs [lyt-error item]
                    specs: next specs
                ][
                    switch item [
                        bold [face/font/style: lyt-with-word face/font/style 'bold]
                        italic [face/font/style: lyt-with-word face/font/style 'italic]
                        underline [face/font/style: lyt-with-word face/font/style 'underline]
                        left [face/font/align: 'left]
                        center [face/font/align: 'center]
                        right [face/font/align: 'right]
                        top [face/font/valign: 'top]
                        middle [face/font/valign: 'middle]
                        bottom [face/font/valign: 'bottom]
                        wrap [face/para/wrap?: true]
                        no-wrap [face/para/wrap?: false]
                        hidden [face/visible?: false]
                        disabled [face/options: lyt-with-word face/options 'disabled]
                    ]
                ]
            ]
            true [break]
        ]
        specs: next specs
    ]
    lyt-fit face sized
    reduce [face specs]
]

lyt-fit: func [
    "Works out the size of a face whose style sizes itself, unless a pair facet gave it."
    face [object!] "The face" sized [word! none!] "How its style sizes it (NONE: a pair facet gave the size)"
    /local text-size
][
    if sized = 'pair [exit]
    switch face/lyt-auto [
        text [
            text-size: (size-text face) + face/para/origin + face/para/margin
            face/size: either sized [as-pair face/size/x text-size/y] [text-size]
        ]
        line [
            ; Measured unbounded: at the style's 16x16 the text would wrap.
            if not sized [
                face/size: 0x0
                text-size: size-text face
                face/size: as-pair text-size/x + 20 16
            ]
        ]
        picture [
            if all [image? face/image not sized] [face/size: face/image/size]
        ]
    ]
]

lyt-place: func [
    "Lays out a description; returns [pane extent lifted title background size inits tab-order]."
    specs [block!] "The description" sheet [block!] "The styles in force"
    margin [pair!] "Space around the faces" gap [pair!] "Space between faces"
    /local pos anchor flow line-start line-extent placed? pane lifted title background
           win-size inits tab-order item name proto f extent inner result shape
][
    pos: anchor: line-start: margin
    flow: 'column
    line-extent: 0
    placed?: false
    pane: copy [] lifted: copy [] inits: copy [] tab-order: copy []
    title: background: win-size: none
    extent: 0x0
    while [not tail? specs] [
        item: first specs
        specs: next specs
        name: none
        if set-word? :item [
            name: :item
            if tail? specs [lyt-error :item]
            item: first specs
            specs: next specs
        ]
        proto: all [word? :item select sheet item]
        either object? proto [
            f: make proto []
            lyt-own f
            set [f specs] lyt-facets f specs sheet gap
            f/offset: pos
            if f/lyt-auto = 'group [
                inner: lyt-place any [f/pane copy []] sheet 8x8 gap
                f/pane: inner/1
                if any [not pair? f/size f/size = 0x0] [f/size: inner/2]
                foreach shape inner/1 [
                    if find lyt-native-styles shape/style [append inner/3 shape]
                ]
                foreach shape inner/3 [
                    if find f/pane shape [remove find f/pane shape]
                    shape/offset: shape/offset + f/offset
                    append lifted shape
                ]
                append tab-order inner/8
            ]
            if find [field area] f/style [append tab-order f]
            if find [progress slider scroller list-box drop-down] f/style [lyt-refresh f]
            if name [lyt-set name f]
            append pane f
            if f/style <> 'shortcut [extent: max extent f/offset + f/size]
            either flow = 'column [
                line-extent: max line-extent f/size/x
                pos: as-pair pos/x pos/y + f/size/y + gap/y
            ][
                line-extent: max line-extent f/size/y
                pos: as-pair pos/x + f/size/x + gap/x pos/y
            ]
            placed?: true
        ][
            if not word? :item [lyt-error :item]
            if all [find [place advance margin gap size title background define init] item tail? specs] [
                lyt-error item
            ]
            switch/default item [
                row [flow: 'row line-start: pos line-extent: 0]
                column [flow: 'column line-start: pos line-extent: 0]
                next-row [
                    pos: as-pair anchor/x line-start/y + line-extent + gap/y
                    line-start: pos line-extent: 0
                ]
                next-column [
                    pos: as-pair line-start/x + line-extent + gap/x anchor/y
                    line-start: pos line-extent: 0
                ]
                anchor [anchor: pos]
                place [pos: first specs specs: next specs line-start: pos line-extent: 0]
                advance [
                    item: first specs specs: next specs
                    pos: either pair? item [pos + item] [
                        either flow = 'column [as-pair pos/x pos/y + item] [as-pair pos/x + item pos/y]
                    ]
                ]
                margin [
                    margin: first specs specs: next specs
                    if not placed? [pos: anchor: line-start: margin]
                ]
                gap [gap: first specs specs: next specs]
                size [win-size: first specs specs: next specs]
                title [title: first specs specs: next specs]
                background [background: first specs specs: next specs]
                init [append/only inits first specs specs: next specs]
                define [
                    name: first specs
                    if any [not word? :name tail? next specs] [lyt-error 'define]
                    proto: select sheet second specs
                    if not object? proto [lyt-error second specs]
                    specs: skip specs 2
                    f: make proto []
                    lyt-own f
                    set [f specs] lyt-facets f specs sheet gap
                    sheet: head insert copy sheet reduce [name f]
                ]
            ][
                lyt-error item
            ]
        ]
    ]
    reduce [pane extent + margin lifted title background win-size inits tab-order]
]

layout: func [
    "Makes a window face from a layout description (see the layout dialect in the user guide)."
    specs [block!] "Faces with their facets, and placement keywords"
    /size "Sets the window's client size" pane-size [pair!] "The size"
    /offset "Sets the window's offset on the screen" where [pair!] "The offset"
    /styles "Also uses the styles of a sheet made by STYLIZE" sheet [block!] "The style sheet"
    /parent "Makes the window face from this face instead of the base face" base [object!] "The face"
    /local placed window shape
][
    placed: lyt-place specs either styles [append copy sheet lyt-styles] [lyt-styles] 20x20 8x8
    window: make either parent [base] [lyt-face] [lyt-tab-order: placed/8]
    lyt-own window
    window/style: 'window
    window/pane: append placed/1 placed/3
    window/size: any [all [size pane-size] placed/6 placed/2]
    if offset [window/offset: where]
    if placed/4 [window/text: placed/4]
    window/color: 224.224.224
    window/image: none
    switch type? placed/5 [
        tuple! [window/color: placed/5]
        image! [window/image: placed/5]
        block! [window/effect: placed/5]
    ]
    if not object? window/feel [window/feel: make feel []]
    window/feel: make window/feel [detect: :lyt-window-detect]
    lyt-remember window
    foreach shape placed/7 [do shape]
    window
]

lyt-faces-of: func [
    "Returns the faces of a face tree, the top one first, in layout order (a list's lines left out)."
    face [object!] "The top of the tree"
    /local found item
][
    found: reduce [face]
    if all [block? face/pane face/style <> 'list-box] [
        foreach item face/pane [if object? item [append found lyt-faces-of item]]
    ]
    found
]

lyt-remember: func [
    "Records the value every face of a window has now, for RESET-FACES, and the window it is in."
    window [object!] "The window face"
    /local face
][
    foreach face next lyt-faces-of window [
        face/lyt-initial: get-face face
        face/lyt-window: window
    ]
]

; The window's key handling: Tab and Shift-Tab move the focus through the
; fields and areas in layout order; Return in a field runs the field's action
; and then the window's enter button; other keys go on to the key-code lookup.
lyt-window-detect: func [
    "Moves the focus on Tab and runs a focused field's action on Enter in a layout window."
    face "The window face" event "The event"
    /local focal
] [
    if all [event/type = 'key event/key = #"^-"] [
        lyt-tab face either event/shift [-1] [1]
        return none
    ]
    if all [event/type = 'key event/key = #"^M"] [
        focal: lyt-focal-face
        if all [object? focal find words-of focal 'style focal/style = 'field] [
            lyt-run-action focal
            lyt-press-key face #"^M"
            return none
        ]
    ]
    event
]

lyt-tab: func [
    "Gives the focus to the next (or previous) shown field or area of a window, in layout order."
    window [object!] "The window face" step [integer!] "1 for the next, -1 for the previous"
    /local order at-focal item
][
    order: copy []
    foreach item window/lyt-tab-order [if item/visible? [append order item]]
    if empty? order [exit]
    at-focal: find order lyt-focal-face
    set-focus pick order either at-focal [
        (index? at-focal) + step - 1 // (length? order) + (length? order) // (length? order) + 1
    ][
        either step > 0 [1] [length? order]
    ]
]

; The face with the keyboard focus: View keeps it in the screen face's
; FOCAL-FACE field and in the global word of that name.
lyt-focal-face: func [
    "Returns the face that has the focus, or NONE."
    /local screen
] [
    screen: system/view/screen-face
    any [
        all [find words-of screen 'focal-face object? screen/focal-face screen/focal-face]
        all [value? 'focal-face object? get 'focal-face get 'focal-face]
    ]
]

lyt-press-key: func [
    "Runs the action of the first face of a window tree whose key code is KEY."
    window [object!] "The top of the window tree" key [char!] "The key code"
    /local face
][
    foreach face lyt-faces-of window [
        if all [find words-of face 'keycode face/keycode = key] [lyt-run-action face return true]
    ]
    false
]

stylize: func [
    "Makes a style sheet for LAYOUT/STYLES from [name: parent facets ...] descriptions."
    specs [block!] "The style descriptions"
    /local sheet name proto f
][
    sheet: copy []
    while [not tail? specs] [
        name: first specs
        if not set-word? :name [lyt-error :name]
        proto: all [not tail? next specs select append copy sheet lyt-styles second specs]
        if not object? proto [lyt-error second specs]
        f: make proto []
        lyt-own f
        set [f specs] lyt-facets f skip specs 2 append copy sheet lyt-styles 8x8
        insert sheet reduce [to-word name f]
    ]
    sheet
]

;-- Face values

lyt-value-kind: func [
    "Returns what kind of value a face holds: text, logic, number or list."
    face [object!] "The face"
] [
    case [
        not word? get in face 'style ['text]
        find lyt-logic-styles face/style ['logic]
        find lyt-number-styles face/style ['number]
        find lyt-list-styles face/style ['list]
        true ['text]
    ]
]

get-face: func [
    "Returns the value a face shows: text, TRUE/FALSE for checks, radios and toggles, 0 to 1 for sliders and bars, the picked line of a list."
    face [object!] "The face"
][
    if not find words-of face 'style [return get in face 'text]
    switch lyt-value-kind face [
        logic [true? face/data]
        number [face/data]
        list [face/picked]
        text [face/text]
    ]
]

set-face: func [
    "Sets the value a face shows (see GET-FACE) and shows the face; returns the value."
    face [object!] "The face"
    value "The new value"
    /no-show "Does not show the face"
    /local turned-off other
][
    turned-off: []
    either not find words-of face 'style [face/text: :value] [
        switch lyt-value-kind face [
            logic [
                face/data: true? :value
                if all [face/data find lyt-radio-styles face/style] [turned-off: lyt-leave-group face]
            ]
            number [face/data: min 1 max 0 value]
            list [
                face/picked: all [string? :value find face/data value copy value]
                lyt-scroll-to-picked face
            ]
            text [face/text: either string? :value [copy value] [either none? :value [copy ""] [form :value]]]
        ]
        if find [progress slider scroller list-box drop-down] face/style [lyt-refresh face]
    ]
    if not no-show [
        show face
        foreach other turned-off [show other]
    ]
    :value
]

lyt-leave-group: func [
    "Turns off the other radios of a radio's group in its window (one choice per group); returns those that were on."
    radio [object!] "The radio that was turned on"
    /local face turned-off
][
    turned-off: copy []
    if not all [find words-of radio 'lyt-window object? radio/lyt-window] [return turned-off]
    foreach face lyt-faces-of radio/lyt-window [
        if all [
            not same? face radio
            find words-of face 'style
            find lyt-radio-styles face/style
            face/group = radio/group
            face/data
        ] [
            face/data: false
            append turned-off face
        ]
    ]
    turned-off
]

reset-faces: func [
    "Puts every face of a window back to the value it had when the window was laid out."
    window [object!] "The window face"
    /local face
][
    foreach face lyt-faces-of window [
        if find words-of face 'lyt-initial [
            if face/style = 'list-box [face/lyt-top: 0]
            set-face/no-show face face/lyt-initial
        ]
    ]
    show window
    window
]

set-focus: func [
    "Gives the keyboard focus to a face (NONE takes it away)."
    face [object! none!] "The face"
][
    system/view/focal-face: face
    system/view/screen-face/focal-face: face
    set 'focal-face face
    if object? face [show face]
    face
]

center-window: func [
    "Places a window face in the middle of the screen; returns it."
    face [object!] "The window face"
][
    face/offset: max 0x0 system/view/screen-face/size - face/size / 2
    face
]

ask-yes-no: func [
    "Asks a question in a popup with Yes, No and Cancel; returns TRUE, FALSE or NONE."
    question [string!] "The question"
    /local answer
][
    answer: none
    inform layout compose/deep [
        title "Question"
        text (question)
        row
        btn-enter "Yes" [answer: true hide-popup]
        button "No" [answer: false hide-popup]
        btn-cancel "Cancel" [hide-popup]
    ]
    answer
]

ask-for-text: func [
    "Asks for a line of text in a popup; returns the text, or NONE when cancelled."
    label [string!] "What to ask for"
    /local answer entry
][
    answer: none
    inform layout compose/deep [
        title "Question"
        text (label)
        entry: field
        init [set-focus entry]
        row
        btn-enter "OK" [answer: copy entry/text hide-popup]
        btn-cancel "Cancel" [hide-popup]
    ]
    answer
]

alert: func [
    "Shows a message and waits until the user has seen it (on the console here)."
    message [string! block!] "The message"
][
    print message
    exit
]

request-file: func [
    "Requests file names from the user (not available yet)."
    /title "Sets the title of the requester"
    title-line [string!] "The title"
    /file "Starts with the given file"
    name [file! block!] "The file"
    /filter "Shows only some files"
    filt [string! block!] "Pattern or block of patterns"
    /keep "Keeps the previous directory"
    /only "Returns one file (not a block)"
    /path "Returns the directory only"
    /save "Requests a file to save to"
][
    throw make error! "request-file is not available yet"
]

inform: func [
    "Shows a face or a layout as a popup and waits until it is closed."
    panel [object! block!] "The face, or a layout description"
][
    if block? panel [panel: layout panel]
    show-popup panel
    wait []
    hide-popup
    exit
]

desktop: func [
    "Opens the View desktop (not available yet)."
][
    throw make error! "desktop is not available yet"
]
