#!/usr/bin/env bash
# Checks the Windows installer and the portable archive under Wine, in a fresh prefix:
# - the installer, its uninstaller and the launcher ask for no elevation in their manifests;
# - each kind of install, silently: per user (no switch) and for all users (/AllUsers). The
#   files, the shortcut and the installed-apps entry land in that kind's places and nowhere else;
#   installing again replaces the program and keeps one entry; the program started from the
#   shortcut's target, in the shortcut's folder, writes its working copy into the working folder
#   of the user; the entry's quiet uninstall command leaves nothing behind (but a file of
#   another user's own in that user's working folder); an upgrade of an install in a folder of
#   the user's choice goes there;
# - the archive holds exactly the program and the notices, and the program runs where it is
#   unpacked.
# Wine runs every program with full rights, so a refused elevation cannot be shown here, nor a
# second user starting the program from the shortcut for all users. The install for all users is
# checked once more with ELEVATION-CHECK.exe, a build of the installer that takes itself for not
# elevated unless it was started elevated: it and its uninstaller start themselves so.
# Usage: tools/windows/check-installer.sh SETUP.exe ELEVATION-CHECK.exe PORTABLE.zip Ferdolin.exe
#        VERSION PREFIX
set -euo pipefail
setup="$(realpath "$1")"
elevation_check="$(realpath "$2")"
portable="$(realpath "$3")"
built="$(realpath "$4")"
version="$5"
WINEPREFIX="$(realpath -m "$6")"
export WINEPREFIX
. "$(dirname "$0")/../lib/wine-env.sh"
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=installer-check-steps.sh
source "$here/installer-check-steps.sh"

rm -rf "$WINEPREFIX" "$WINEPREFIX.lock"
"$here/wine-prefix.sh" "$WINEPREFIX"
start_display
trap 'wineserver --kill 2>/dev/null || true; stop_display' EXIT # nothing outlives the check

me="$(id -un)"
profile="C:\\users\\$me"
user_start_menu="$profile\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs"
common_start_menu='C:\ProgramData\Microsoft\Windows\Start Menu\Programs'
working_folder="$(unix_path "$profile\\AppData\\Local\\Ferdolin")"
uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall'

step "manifests"
expect_level "$setup" asInvoker
expect_level "$elevation_check" asInvoker

step "portable archive: ${portable##*/}"
# The program folder holds what the archive holds, and the launcher and the uninstaller.
archive_files="$(unzip -Z1 "$portable" | grep -v '/$' | sort)"
others="$(grep -vx -e Ferdolin.exe -e 'licenses/[^/]*\.txt' <<<"$archive_files" || true)"
[ -z "$others" ] || fail "the archive holds more than the program and the notices: $others"
for needed in Ferdolin.exe licenses/notices.txt licenses/LICENSE.txt; do
  grep -qx "$needed" <<<"$archive_files" || fail "the archive has no $needed"
done
unzip -p "$portable" Ferdolin.exe | cmp -s - "$built" || fail "the archive's Ferdolin.exe is not the one built"

# Another user of the machine, whose working folder holds a working copy and a file of the
# user's own. Only the uninstall for all users removes that working copy; the file stays.
# kind | installer | its switches | program folder | Start menu | hive of the entry | entries in
#   each hive | what is left in the other user's working folder
per_user_folder="$profile\\AppData\\Local\\Programs\\Ferdolin"
all_users_folder='C:\Program Files\Ferdolin'
kinds=(
  "per user|$setup||$per_user_folder|$user_start_menu|HKCU|HKCU 1, HKLM 0|Ferdolin.db notes.txt"
  "all users|$setup|/AllUsers|$all_users_folder|$common_start_menu|HKLM|HKCU 0, HKLM 1|notes.txt"
  "all users, elevating itself|$elevation_check|/AllUsers|$all_users_folder|$common_start_menu|HKLM|HKCU 0, HKLM 1|notes.txt"
)
for kind in "${kinds[@]}"; do
  IFS='|' read -r name installer switches program_dir start_menu hive entries left_to_another <<<"$kind"
  step "$name: silent install"
  before="$(snapshot)"
  # shellcheck disable=SC2086 # no switch is no argument
  install "$installer" /S $switches
  program="$(unix_path "$program_dir")"
  # shellcheck disable=SC2086
  upgrade "$program" "$installer" /S $switches

  expected="$(
    while read -r file; do echo "$program/$file"; done <<<"$archive_files"
    printf '%s\n' "$program/ferdolin-launcher.exe" "$program/Uninstall.exe" \
      "$(unix_path "$start_menu\\Ferdolin.lnk")"
  )"
  expected="$(sort <<<"$expected")"
  added="$(comm -13 <(echo "$before") <(snapshot) | grep -v '/$')"
  [ "$added" = "$expected" ] || fail "$name: the install wrote other files than expected:
$(diff <(echo "$expected") <(echo "$added") || true)"
  for program_file in Uninstall.exe ferdolin-launcher.exe; do
    expect_level "$program/$program_file" asInvoker
  done

  step "$name: installed-apps entry in $hive"
  expect_entries "$entries" "$name"
  expect_entry "$hive\\$uninstall_key\\Ferdolin" \
    "DisplayName=Ferdolin" \
    "DisplayVersion=$version" \
    "DisplayIcon=$program_dir\\Ferdolin.exe" \
    "InstallLocation=$program_dir" \
    "UninstallString=\"$program_dir\\Uninstall.exe\"" \
    "QuietUninstallString=\"$program_dir\\Uninstall.exe\" /S"
  [ -n "$(entry_value Publisher)" ] || fail "$name: the entry names no publisher"
  (($(entry_value EstimatedSize) > 0)) || fail "$name: the entry gives no size"

  step "$name: starting the program from the shortcut"
  [ ! -e "$working_folder" ] || fail "$name: the working folder is there before the program ran"
  IFS=$'\t' read -r target folder < <(python3 "$here/shortcut_fields.py" "$(unix_path "$start_menu\\Ferdolin.lnk")")
  [ "$target" = "$program_dir\\ferdolin-launcher.exe" ] || fail "$name: the shortcut starts $target"
  start_and_await "$target" "$folder" "$working_folder/Ferdolin.db"
  for elsewhere in "$program" "$(unix_path 'C:\ProgramData\Ferdolin')"; do
    [ ! -e "$elsewhere/Ferdolin.db" ] || fail "$name: a working copy in ${elsewhere#"$WINEPREFIX/"}"
  done

  another="$(add_profile another)/AppData/Local/Ferdolin"
  mkdir -p "$another"
  touch "$another/Ferdolin.db" "$another/notes.txt"

  step "$name: the entry's quiet uninstall command"
  uninstall_quietly "$name"
  left="$(cd "$another" && echo *)"
  [ "$left" = "$left_to_another" ] || fail "$name: another user's working folder holds $left, not $left_to_another"
  remove_profile another
  expect_as_before "$before" "$name"
done

step "per user, in a folder of the user's choice: the upgrade goes there"
before="$(snapshot)"
chosen="$profile\\Lexikon"
install "$setup" /S "/D=$chosen"
upgrade "$(unix_path "$chosen")" "$setup" /S
[ ! -e "$(unix_path "$per_user_folder")" ] || fail "a second copy in the default folder"
expect_entries "HKCU 1, HKLM 0" "the chosen folder"
expect_entry "HKCU\\$uninstall_key\\Ferdolin" "InstallLocation=$chosen"
uninstall_quietly "the chosen folder"
expect_as_before "$before" "the chosen folder"

step "portable: starting the unpacked program"
unpacked="$(unix_path "$profile\\Desktop\\Ferdolin")"
mkdir -p "$unpacked"
unzip -q "$portable" -d "$unpacked"
start_and_await "$profile\\Desktop\\Ferdolin\\Ferdolin.exe" "$profile\\Desktop\\Ferdolin" "$unpacked/Ferdolin.db"
rm -rf "$unpacked"
step "passed"
