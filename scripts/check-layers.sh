#!/usr/bin/env bash
# Fails, listing the offending lines, when an #include of our code points up the layers:
#   app -> browse/edit/update -> viewer -> core
# and, inside core, up its own layers:
#   workers -> convert -> store -> movies -> codecs -> model
# browse and edit may include each other; files at core's top (its log category, the thread
# hand-over calls and the SIMD switch) serve every layer of core; tests, bench and fuzz may
# include anything.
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
    # Each layer of core may include those after it in this list.
    n = split("workers convert store movies codecs model", inner, " ")
    for (i = 1; i <= n; ++i) {
        rank[inner[i]] = i
    }
}
# core/<layer>/... for a file or an include inside one of core'"'"'s layers, else "".
function coreLayer(path,    parts) {
    if (split(path, parts, "/") < 3 || parts[1] != "core")
        return ""
    return parts[2]
}
{
    split($0, path, "/")
    layer = path[1]
    file = $0
    sub(/:.*/, "", file)
    text = $0
    sub(/^[^:]*:[^:]*:/, "", text)
    if (!match(text, /[<"][a-z]+\/[^">]*/))
        next
    included = substr(text, RSTART + 1, RLENGTH - 1)
    split(included, ipath, "/")
    target = ipath[1]
    if ((target in allow) && !((layer, target) in ok)) {
        print "layer " layer " may not include " target ": " $0
        bad = 1
        next
    }
    from = coreLayer(file)
    to = coreLayer(included)
    if (from == "" || to == "" || from == to)
        next
    if (!(from in rank) || !(to in rank)) {
        print "core layer not in the order (scripts/check-layers.sh): " $0
        bad = 1
    } else if (rank[to] < rank[from]) {
        print "core/" from " may not include core/" to ": " $0
        bad = 1
    }
}
END { exit bad }
'
