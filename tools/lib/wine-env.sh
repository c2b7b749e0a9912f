# shellcheck shell=bash
# Sourced by every script that runs Wine: no debug chatter unless asked for, and no Mono or Gecko
# installer prompts in a new prefix.
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="mscoree,mshtml="
