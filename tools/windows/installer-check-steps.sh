# shellcheck shell=bash
# The steps of tools/windows/check-installer.sh, which sources this file and sets WINEPREFIX,
# here, built and uninstall_key.
# Windows paths are given as Wine shows them (C:\...); unix_path finds them in the prefix.

fail() {
  echo "installer check FAILED: $*" >&2
  exit 1
}
step() { echo "installer check: $*"; }

unix_path() {
  local path="${1#C:\\}"
  echo "$WINEPREFIX/drive_c/${path//\\//}"
}

# A virtual display of its own for the program, numbered by the server once it listens, so that
# the check never meets another run's server.
display_server=""
start_display() {
  local number_file
  number_file="$(mktemp)"
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$number_file" 2>/dev/null &
  display_server=$!
  for _ in $(seq 100); do
    [ -s "$number_file" ] || ! kill -0 "$display_server" 2>/dev/null && break
    sleep 0.1
  done
  [ -s "$number_file" ] || fail "the virtual display did not start"
  DISPLAY=":$(cat "$number_file")"
  export DISPLAY
  rm -f "$number_file"
}
stop_display() { [ -z "$display_server" ] || kill "$display_server" 2>/dev/null || true; }

# Every file and folder (folders end in "/") of drive C:, but Windows' own and the temporary
# folders (the uninstaller runs from a copy of itself there, which Windows removes at the next
# start). The per-user programs folder is a known folder of the user's, made by the first
# program installed there and kept, as Windows keeps it.
snapshot() {
  wineserver --wait # every program of the step has ended and written what it writes
  find "$WINEPREFIX/drive_c" \( -path "$WINEPREFIX/drive_c/windows" -o -path '*/users/*/Temp' \) -prune -o \
    \( -type d -printf '%p/\n' \) -o -printf '%p\n' |
    grep -vx '.*/AppData/Local/Programs/' | sort
}

# Usage: install SETUP.exe ARGUMENTS...
install() {
  local installer="$1"
  shift
  wine "$installer" "$@" || fail "${installer##*/} ended with $? ($*)"
  wineserver --wait
}

# Installs again over an install whose program is made to look older: an upgrade, which must
# replace the program. Usage: upgrade PROGRAM_FOLDER SETUP.exe ARGUMENTS...
upgrade() {
  local program="$1"
  shift
  echo "an older program" >"$program/Ferdolin.exe"
  install "$@"
  cmp -s "$program/Ferdolin.exe" "$built" || fail "installing again left ${program#"$WINEPREFIX/"} as it was"
}

expect_entries() {
  local counted
  counted="HKCU $(count_entries HKCU), HKLM $(count_entries HKLM)"
  [ "$counted" = "$1" ] || fail "$2: the installed-apps entries are $counted, not $1"
}

# Runs the quiet uninstall command of the entry read last.
uninstall_quietly() {
  run_command_line "$(entry_value QuietUninstallString)"
  expect_entries "HKCU 0, HKLM 0" "$1"
}

expect_as_before() {
  local before="$1" name="$2" after
  after="$(snapshot)"
  [ "$after" = "$before" ] || fail "$name: the uninstall left files behind:
$(diff <(echo "$before") <(echo "$after") || true)"
}

# Runs a command line as Windows would: a quoted program path, then its arguments.
run_command_line() {
  [[ "$1" =~ ^\"([^\"]+)\"(.*)$ ]] || fail "not a quoted command line: $1"
  local arguments
  read -ra arguments <<<"${BASH_REMATCH[2]}"
  wine "${BASH_REMATCH[1]}" "${arguments[@]}" || fail "$1 ended with $?"
  wineserver --wait # the uninstaller goes on from a copy of itself
}

expect_level() {
  local level
  level="$(python3 "$here/manifest_level.py" "$1")"
  [ "$level" = "$2" ] || fail "${1##*/} asks for $level, not $2"
  step "${1##*/} asks for $level"
}

# How many installed-apps entries under the hive are Ferdolin's.
count_entries() {
  { wine reg query "$1\\$uninstall_key" /s /v DisplayName 2>/dev/null || true; } |
    tr -d '\r' | grep -cE '^\s+DisplayName\s+REG_SZ\s+Ferdolin$' || true
}

# Reads the values of a registry key into entry_values; checks those given as NAME=VALUE.
declare -A entry_values
expect_entry() {
  local key="$1" line name value expected
  shift
  entry_values=()
  while IFS= read -r line; do
    [[ "$line" =~ ^\ +([^ ]+)\ +(REG_[A-Z_]+)\ +(.*)$ ]] || continue
    entry_values["${BASH_REMATCH[1]}"]="${BASH_REMATCH[3]}"
  done < <(wine reg query "$key" | tr -d '\r')
  for expected in "$@"; do
    name="${expected%%=*}"
    value="${entry_values[$name]:-}"
    [ "$value" = "${expected#*=}" ] || fail "$key: $name is '$value', not '${expected#*=}'"
  done
}
entry_value() { echo "${entry_values[$1]:-}"; }

# Starts a program as a shortcut does, in the given folder, and waits for the file it must
# write; then ends it.
start_and_await() {
  local program="$1" folder="$2" file="$3"
  step "starting $program in $folder"
  (cd "$(unix_path "$folder")" && exec wine "$program") &
  local started=$!
  for _ in $(seq 120); do
    [ -f "$file" ] && break
    sleep 0.5
  done
  [ -f "$file" ] || fail "no working copy in ${file#"$WINEPREFIX/"}"
  step "working copy written: ${file#"$WINEPREFIX/"}"
  wineserver --kill
  wait "$started" || true
}

# A second user's profile, as far as the uninstaller can see it: listed in ProfileList, with
# a profile folder. Prints the folder.
profile_list='HKLM\Software\Microsoft\Windows NT\CurrentVersion\ProfileList'
add_profile() {
  wine reg add "$profile_list\\S-1-5-21-0-0-0-1001" /v ProfileImagePath /t REG_EXPAND_SZ \
    /d "C:\\users\\$1" /f >/dev/null
  mkdir -p "$(unix_path "C:\\users\\$1")"
  unix_path "C:\\users\\$1"
}
remove_profile() {
  wine reg delete "$profile_list\\S-1-5-21-0-0-0-1001" /f >/dev/null
  rm -rf "$(unix_path "C:\\users\\$1")"
}
