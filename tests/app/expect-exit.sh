#!/bin/sh
# Passes when COMMAND ends with exit code CODE before the game starts, saying TEXT on
# standard error. With --started the game may have started first.
# Usage: expect-exit.sh [--started] CODE TEXT COMMAND [ARGUMENT...]
started=no
if [ "$1" = "--started" ]; then
    started=yes
    shift
fi
code=$1
text=$2
shift 2
said=$("$@" 2>&1 >/dev/null)
got=$?
if [ "$got" -ne "$code" ]; then
    echo "exit code $got instead of $code; it said: $said"
    exit 1
fi
case $said in
    *"$text"*) ;;
    *) echo "expected \"$text\" in: $said"; exit 1 ;;
esac
if [ "$started" = no ]; then
    case $said in
        *"Pelgrin "*" starts"*) echo "the game started: $said"; exit 1 ;;
    esac
fi
echo "$said"
