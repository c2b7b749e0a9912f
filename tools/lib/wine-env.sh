# SPDX-License-Identifier: MPL-2.0
# Our Wine settings: quiet, no installer prompts, nothing made in the home folder.
# shellcheck shell=bash
# Sourced by every script that runs Wine: no debug chatter unless asked for, no Mono or Gecko
# installer prompts in a new prefix, and no menu entries or icons made in the home folder from
# a prefix's Start-menu shortcuts.
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
