# shellcheck shell=bash
# Sourced by every script that runs Wine: no debug chatter unless asked for, no Mono or Gecko
# installer prompts in a new prefix, and no menu entries or icons made in the home folder from
# a prefix's Start-menu shortcuts.
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
