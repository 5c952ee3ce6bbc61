; env: P2_EXTRA_MODULE=extra_module.src
; The extra module runs at start-up; an error stops only the module.
print extra-word      ; expect: from the extra module
; expect-stderr: ** module extra_module.src stopped: not-defined no-such-word-in-module
