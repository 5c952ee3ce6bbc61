; no-file
; args: --version
; expect: PLEXA 2 clone -- 2.7.8.3.1 (deda9-2026-11-10)
; expect: PLEXA/View 2.7.8.3.1 (deda9-2026-11-10)
