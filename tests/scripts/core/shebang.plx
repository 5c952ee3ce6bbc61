#!/usr/bin/env plexa-view
PLEXA [title: "T"]
print system/script/title ; expect: T
