#!/bin/sh
# Starts the program on the current X display, waits until something is drawn, takes a screenshot
# of the screen, starts the program a second time and notes whether the first one still runs.
# usage: run_under_xvfb.sh <program> <output folder>
prog=$1
out=$2
"$prog" >"$out/first.log" 2>&1 &
first=$!
i=0
while [ $i -lt 60 ]; do
    sleep 0.5
    /usr/bin/import -window root "$out/probe.png" 2>/dev/null
    mean=$(/usr/bin/convert "$out/probe.png" -format '%[fx:mean>0.02]' info: 2>/dev/null)
    [ "$mean" = 1 ] && break
    i=$((i + 1))
done
# Let the window finish painting.
sleep 2
/usr/bin/import -window root "$out/shot.png"
timeout 60 "$prog" >"$out/second.log" 2>&1
echo $? >"$out/second.rc"
sleep 0.5
if kill -0 $first 2>/dev/null; then echo running >"$out/first.state"; else echo gone >"$out/first.state"; fi
kill $first 2>/dev/null
wait $first 2>/dev/null
exit 0
