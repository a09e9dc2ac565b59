#!/bin/bash
# refuses.sh TEXT COMMAND...: passes if the command, given no display, fails with one line that contains the text.
expected=$1
shift
output=$(env -u DISPLAY -u WAYLAND_DISPLAY "$@" 2>&1) && exit 1
echo "$output"
[[ $output == *"$expected"* && $output != *$'\n'* ]]
