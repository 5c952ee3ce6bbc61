# Every directive, all met: the runner must report PASS.
# ; args: --flag "two words"
# ; env: PLEXA_SELFTEST=on
# ; stdin: first
# ; stdin: second
echo "$1|$2|$3"              # ; expect: --flag|two words|pass.sh
echo "env=$PLEXA_SELFTEST"   # ; expect: env=on
echo "P2=${P2_TRACE-unset}"  # ; expect: P2=unset
pwd | sed 's|.*/||'          # ; expect: selftest
cat; echo                    # ; expect: first
                             # ; expect: second
echo "trailing blanks   "    # ; expect: trailing blanks
echo                         # ; expect:
echo noise >&2
echo "warn a" >&2            # ; expect-stderr: warn a
echo noise >&2
echo "warn b" >&2            # ; expect-stderr: warn b
exit 3                       # ; expect-exit: 3
