#!/usr/bin/env bash
# Fails, listing the offending lines, when an #include of our code points up the layers:
#   app -> browse/edit/update -> viewer -> core
# browse and edit may include each other; tests, bench and fuzz may include anything.
set -euo pipefail
cd "$(dirname "$0")/.."
layers=(app browse edit update viewer core)
{ grep -rnE --include='*.h' --include='*.cpp' --include='*.c' \
    '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"][a-z]+/' "${layers[@]}" || true; } |
awk '
BEGIN {
    allow["app"] = "app browse edit update viewer core"
    allow["browse"] = "browse edit viewer core"
    allow["edit"] = "edit browse viewer core"
    allow["update"] = "update viewer core"
    allow["viewer"] = "viewer core"
    allow["core"] = "core"
    for (layer in allow) {
        n = split(allow[layer], targets, " ")
        for (i = 1; i <= n; ++i)
            ok[layer, targets[i]] = 1
    }
}
{
    split($0, path, "/")
    layer = path[1]
    text = $0
    sub(/^[^:]*:[^:]*:/, "", text)
    if (!match(text, /[<"][a-z]+\//))
        next
    target = substr(text, RSTART + 1, RLENGTH - 2)
    if ((target in allow) && !((layer, target) in ok)) {
        print "layer " layer " may not include " target ": " $0
        bad = 1
    }
}
END { exit bad }
'
