# SPDX-License-Identifier: MPL-2.0
# Checks the Windows installer and the portable archive under Wine, in a fresh prefix.
"""What is checked:
- the installer, its uninstaller and the launcher ask for no elevation in their manifests;
- each kind of install, silently: per user (no switch) and for all users (/AllUsers). The files,
  the shortcut and the installed-apps entry land in that kind's places and nowhere else;
  installing again replaces the program and keeps one entry; the program started from the
  shortcut's target, in the shortcut's folder, writes its working copy into the working folder
  of the user; the entry's quiet uninstall command leaves nothing behind (but a file of another
  user's own in that user's working folder); an upgrade of an install in a folder of the user's
  choice goes there;
- the archive holds exactly the program and the notices, and the program runs where it is
  unpacked.
Wine runs every program with full rights, so a refused elevation cannot be shown here, nor a
second user starting the program from the shortcut for all users. The install for all users is
checked once more with the elevation-check installer, a build of the installer that takes itself
for not elevated unless it was started elevated: it and its uninstaller start themselves so.

Run it through check-installer.sh, which gives it our Wine settings and a virtual display.
Windows paths are written as Wine shows them (C:\\...); Wine.unix_path finds them in the prefix.
"""
import argparse
import dataclasses
import fnmatch
import os
import pwd
import re
import shutil
import subprocess
import sys
import time
import zipfile
from pathlib import Path

import manifest_level
import shortcut_fields

HERE = Path(__file__).resolve().parent
PRODUCT = "Ferdolin"
LAUNCHER = "ferdolin-launcher.exe"
UNINSTALLER = "Uninstall.exe"
UNINSTALL_KEY = r"Software\Microsoft\Windows\CurrentVersion\Uninstall"
PROFILE_LIST_KEY = r"HKLM\Software\Microsoft\Windows NT\CurrentVersion\ProfileList"
ANOTHER_USER = "another"
ANOTHER_USER_SID = "S-1-5-21-0-0-0-1001"
HIVES = ("HKCU", "HKLM")
HIVE_NAMES = {"HKCU": "HKEY_CURRENT_USER", "HKLM": "HKEY_LOCAL_MACHINE"}
# A silent installer that waits for an answer would hang the check: it ends it instead.
PROGRAM_SECONDS = 300
WORKING_COPY_SECONDS = 60
# Windows' own folders and the temporary ones: the uninstaller runs from a copy of itself there,
# which Windows removes at the next start.
UNWATCHED_FOLDERS = ("windows", "users/*/Temp")
# The per-user programs folder is a known folder of the user's, made by the first program
# installed there and kept, as Windows keeps it.
KEPT_FOLDERS = ("*/AppData/Local/Programs/",)
ARCHIVE_NOTICE = re.compile(r"licenses/[^/]+\.txt")
ARCHIVE_NEEDS = ("Ferdolin.exe", "licenses/notices.txt", "licenses/LICENSE.txt")


class CheckFailed(Exception):
    """The installer, its uninstaller or the archive did not do what it should."""


def expect(condition, message):
    if not condition:
        raise CheckFailed(message)


def step(text):
    print(f"installer check: {text}", flush=True)


# ---- pure parts: paths, registry listings, snapshots, command lines, the archive ----


def drive_c_relative(windows_path):
    """C:\\users\\me\\x as users/me/x, the form a snapshot holds it in."""
    expect(windows_path[:3].upper() == "C:\\", f"not a path on drive C: {windows_path}")
    return windows_path[3:].replace("\\", "/")


@dataclasses.dataclass(frozen=True)
class RegValue:
    type: str
    data: str


REG_VALUE_LINE = re.compile(r" {4}(?P<name>.*?) {4}(?P<type>REG_[A-Z_]+)(?: {4}(?P<data>.*))?")


def parse_reg_query(text):
    """The keys that `reg query` lists, each with its values: {key: {name: RegValue}}. A key's
    full name stands on a line of its own, its values below it, indented."""
    keys = {}
    values = None
    for line in text.splitlines():
        match = REG_VALUE_LINE.fullmatch(line)
        if match and values is not None:
            values[match["name"]] = RegValue(match["type"], match["data"] or "")
        elif line and not line[0].isspace():
            values = keys.setdefault(line, {})
    return keys


def value_of(values, name):
    """The data of a value that `reg query` listed, or "" when there is no such value."""
    return values[name].data if name in values else ""


def installed_apps_entries(keys):
    """The installed-apps entries among the keys that are Ferdolin's."""
    ours = RegValue("REG_SZ", PRODUCT)
    return {key: values for key, values in keys.items() if values.get("DisplayName") == ours}


def snapshot(drive_c):
    """Every file and folder of drive C: (folders end in "/"), relative to it, but the unwatched
    folders and the kept ones. A link is an entry of its own: nothing is followed out of it."""
    found = set()

    def walk(folder, relative):
        with os.scandir(folder) as entries:
            for entry in entries:
                path = relative + entry.name
                if not entry.is_dir(follow_symlinks=False):
                    found.add(path)
                elif not any(fnmatch.fnmatchcase(path, pattern) for pattern in UNWATCHED_FOLDERS):
                    found.add(path + "/")
                    walk(entry.path, path + "/")

    walk(drive_c, "")
    return frozenset(p for p in found if not any(fnmatch.fnmatchcase(p, k) for k in KEPT_FOLDERS))


def difference(expected, found, missing_label="missing", extra_label="unexpected"):
    """The lines that say how two sets of paths differ, or "" when they do not."""
    lines = [f"  {missing_label}: {path}" for path in sorted(expected - found)]
    lines += [f"  {extra_label}: {path}" for path in sorted(found - expected)]
    return "\n".join(lines)


def files_of(paths):
    return frozenset(path for path in paths if not path.endswith("/"))


def split_command_line(command_line):
    """The program and the arguments of a command line as Windows runs one: a quoted program
    path, then its arguments."""
    match = re.fullmatch(r'"([^"]+)"(.*)', command_line)
    expect(match, f"not a quoted command line: {command_line}")
    return match[1], match[2].split()


def archive_faults(names, archived_program, built_program):
    """What is wrong with the portable archive whose member names and program are given: it
    holds the program and the notices, and nothing else."""
    files = [name for name in names if not name.endswith("/")]
    faults = []
    others = [f for f in files if f != "Ferdolin.exe" and not ARCHIVE_NOTICE.fullmatch(f)]
    if others:
        faults.append("the archive holds more than the program and the notices: "
                      + " ".join(others))
    faults += [f"the archive has no {needed}" for needed in ARCHIVE_NEEDS if needed not in files]
    if archived_program is not None and archived_program != built_program:
        faults.append("the archive's Ferdolin.exe is not the one built")
    return faults


# ---- Wine ----


class Wine:
    """Programs and the registry of one prefix, whose server is ours alone."""

    def __init__(self, prefix):
        self.prefix = prefix
        self.drive_c = prefix / "drive_c"

    def unix_path(self, windows_path):
        return self.drive_c / drive_c_relative(windows_path)

    def shown(self, path):
        """A path of the prefix, as a message names it."""
        return str(Path(path).relative_to(self.prefix))

    def run(self, program, *arguments):
        """Runs a program to its end, and every program it started; returns its exit code."""
        command = ["wine", str(program), *arguments]
        try:
            status = subprocess.run(command, timeout=PROGRAM_SECONDS, check=False).returncode
        except subprocess.TimeoutExpired:
            self.kill()
            raise CheckFailed(f"{' '.join(command[1:])} did not end in {PROGRAM_SECONDS} s: "
                              "does it wait for an answer?") from None
        self.wait()
        return status

    def start(self, program, folder):
        return subprocess.Popen(["wine", program], cwd=folder)

    def wait(self):
        """Returns once every program of the prefix has ended and written what it writes."""
        subprocess.run(["wineserver", "--wait"], check=False)

    def kill(self):
        subprocess.run(["wineserver", "--kill"], stderr=subprocess.DEVNULL, check=False)

    def reg_query(self, key):
        """What `reg query KEY /s` lists, or "" when the key is not there (reg fails then)."""
        done = subprocess.run(["wine", "reg", "query", key, "/s"], capture_output=True, check=False)
        return done.stdout.decode("utf-8", "replace") if done.returncode == 0 else ""

    def reg_change(self, *arguments):
        """`reg add` or `reg delete`, which must succeed."""
        subprocess.run(["wine", "reg", *arguments], stdout=subprocess.DEVNULL, check=True)


# ---- the checks ----


@dataclasses.dataclass(frozen=True)
class InstallKind:
    name: str
    installer: Path
    switches: tuple
    program_folder: str
    start_menu: str
    hive: str  # of the installed-apps entry; the other hive has none
    left_to_another_user: tuple  # what the uninstall leaves in another user's working folder


COMMON_START_MENU = r"C:\ProgramData\Microsoft\Windows\Start Menu\Programs"
ALL_USERS_FOLDER = r"C:\Program Files\Ferdolin"
SHARED_DATA_FOLDER = r"C:\ProgramData\Ferdolin"  # no working copy belongs here


@dataclasses.dataclass(frozen=True)
class Places:
    """Where the installs put things for the user who runs the checks, whose profile is given."""

    profile: str

    @property
    def user_start_menu(self):
        return self.profile + r"\AppData\Roaming\Microsoft\Windows\Start Menu\Programs"

    @property
    def per_user_folder(self):
        return self.profile + r"\AppData\Local\Programs\Ferdolin"

    @property
    def working_folder(self):
        return self.profile + r"\AppData\Local\Ferdolin"


def install_kinds(setup, elevation_check, places):
    # Another user of the machine has a working folder with a working copy and a file of the
    # user's own in it. Only the uninstall for all users removes that working copy; the file stays.
    everything = ("Ferdolin.db", "notes.txt")
    users_own = ("notes.txt",)
    return (
        InstallKind("per user", setup, (), places.per_user_folder, places.user_start_menu,
                    "HKCU", everything),
        InstallKind("all users", setup, ("/AllUsers",), ALL_USERS_FOLDER,
                    COMMON_START_MENU, "HKLM", users_own),
        InstallKind("all users, elevating itself", elevation_check, ("/AllUsers",),
                    ALL_USERS_FOLDER, COMMON_START_MENU, "HKLM", users_own),
    )


class InstallerChecks:
    def __init__(self, wine, built, version, archive, places):
        self.wine = wine
        self.built = built.read_bytes()
        self.version = version
        self.archive = archive
        self.places = places
        with zipfile.ZipFile(archive) as opened:
            self.archive_files = sorted(files_of(opened.namelist()))

    def manifests(self, *installers):
        step("manifests")
        for installer in installers:
            self.expect_level(installer)

    def expect_level(self, program, level="asInvoker"):
        found = manifest_level.levels(program.read_bytes())
        expect(found == [level], f"{program.name} asks for {' '.join(found)}, not {level}")
        step(f"{program.name} asks for {level}")

    def portable_archive(self):
        step(f"portable archive: {self.archive.name}")
        with zipfile.ZipFile(self.archive) as opened:
            names = opened.namelist()
            program = opened.read("Ferdolin.exe") if "Ferdolin.exe" in names else None
        faults = archive_faults(names, program, self.built)
        expect(not faults, "; ".join(faults))

    def install(self, name, installer, *arguments):
        status = self.wine.run(installer, *arguments)
        expect(status == 0,
               f"{name}: {installer.name} ended with {status} ({' '.join(arguments)})")

    def upgrade(self, name, program_folder, installer, *arguments):
        """Installs again over an install whose program is made to look older: an upgrade, which
        must replace the program."""
        program = self.wine.unix_path(program_folder + r"\Ferdolin.exe")
        expect(program.is_file(), f"{name}: the install put no program into {program_folder}")
        program.write_text("an older program\n")
        self.install(name, installer, *arguments)
        expect(program.read_bytes() == self.built,
               f"{name}: installing again left {self.wine.shown(program.parent)} as it was")

    def snapshot(self):
        self.wine.wait()
        return snapshot(self.wine.drive_c)

    def expect_entries(self, hive, name):
        """Checks that the hive holds Ferdolin's one installed-apps entry and the other hive none;
        returns that entry's values (without a hive, checks that there are none)."""
        found = {h: installed_apps_entries(parse_reg_query(
            self.wine.reg_query(f"{h}\\{UNINSTALL_KEY}"))) for h in HIVES}

        def counted(counts):
            return ", ".join(f"{h} {counts[h]}" for h in HIVES)

        wanted = {h: int(h == hive) for h in HIVES}
        have = {h: len(found[h]) for h in HIVES}
        expect(have == wanted,
               f"{name}: the installed-apps entries are {counted(have)}, not {counted(wanted)}")
        if hive is None:
            return None
        key = f"{HIVE_NAMES[hive]}\\{UNINSTALL_KEY}\\{PRODUCT}"
        expect(key in found[hive], f"{name}: the entry is {', '.join(found[hive])}, not {key}")
        return found[hive][key]

    def expect_entry_values(self, kind, entry):
        folder = kind.program_folder
        wanted = {
            "DisplayName": PRODUCT,
            "DisplayVersion": self.version,
            "DisplayIcon": folder + r"\Ferdolin.exe",
            "InstallLocation": folder,
            "UninstallString": f'"{folder}\\{UNINSTALLER}"',
            "QuietUninstallString": f'"{folder}\\{UNINSTALLER}" /S',
        }
        for name, value in wanted.items():
            have = value_of(entry, name)
            expect(have == value, f"{kind.name}: the entry's {name} is '{have}', not '{value}'")
        expect(value_of(entry, "Publisher"), f"{kind.name}: the entry names no publisher")
        size = value_of(entry, "EstimatedSize")  # a DWORD, which reg shows as 0x...
        expect(re.fullmatch(r"0x[0-9a-fA-F]+", size) and int(size, 16) > 0,
               f"{kind.name}: the entry gives no size ('{size}')")

    def uninstall_quietly(self, entry, name):
        """Runs the entry's quiet uninstall command, as the installed-apps list would."""
        program, arguments = split_command_line(value_of(entry, "QuietUninstallString"))
        status = self.wine.run(program, *arguments)  # waits for the copy the uninstaller runs from
        expect(status == 0, f"{name}: {program} {' '.join(arguments)} ended with {status}")
        self.expect_entries(None, name)

    def expect_as_before(self, before, name):
        left = difference(before, self.snapshot(), "removed", "left")
        expect(not left, f"{name}: the uninstall left files behind:\n{left}")

    def start_and_await(self, program, folder, working_copy):
        """Starts a program as a shortcut does, in the given folder, and waits for the working
        copy it must write; then ends it."""
        step(f"starting {program} in {folder}")
        unix_folder = self.wine.unix_path(folder)
        expect(unix_folder.is_dir(), f"{folder}, where {program} is to start, is not there")
        started = self.wine.start(program, unix_folder)
        deadline = time.monotonic() + WORKING_COPY_SECONDS
        while not working_copy.is_file() and time.monotonic() < deadline:
            time.sleep(0.5)
        written = working_copy.is_file()
        self.wine.kill()
        started.wait()
        expect(written, f"no working copy in {self.wine.shown(working_copy)}")
        step(f"working copy written: {self.wine.shown(working_copy)}")

    def add_another_user(self):
        """A second user's profile, as far as the uninstaller can see it: listed in ProfileList,
        with a profile folder. Returns that user's working folder, with a working copy and a file
        of the user's own in it."""
        profile = f"C:\\users\\{ANOTHER_USER}"
        self.wine.reg_change("add", f"{PROFILE_LIST_KEY}\\{ANOTHER_USER_SID}",
                             "/v", "ProfileImagePath", "/t", "REG_EXPAND_SZ", "/d", profile, "/f")
        working_folder = self.wine.unix_path(profile + r"\AppData\Local\Ferdolin")
        working_folder.mkdir(parents=True)
        for name in ("Ferdolin.db", "notes.txt"):
            (working_folder / name).touch()
        return working_folder

    def remove_another_user(self):
        self.wine.reg_change("delete", f"{PROFILE_LIST_KEY}\\{ANOTHER_USER_SID}", "/f")
        shutil.rmtree(self.wine.unix_path(f"C:\\users\\{ANOTHER_USER}"))

    def install_kind(self, kind):
        step(f"{kind.name}: silent install")
        before = self.snapshot()
        self.install(kind.name, kind.installer, "/S", *kind.switches)
        self.upgrade(kind.name, kind.program_folder, kind.installer, "/S", *kind.switches)

        program_folder = drive_c_relative(kind.program_folder)
        installed = [*self.archive_files, LAUNCHER, UNINSTALLER]
        wanted = {f"{program_folder}/{file}" for file in installed}
        wanted.add(drive_c_relative(kind.start_menu + r"\Ferdolin.lnk"))
        added = files_of(self.snapshot() - before)
        unlike = difference(frozenset(wanted), added)
        expect(not unlike, f"{kind.name}: the install wrote other files than expected:\n{unlike}")
        for program in (UNINSTALLER, LAUNCHER):
            self.expect_level(self.wine.unix_path(f"{kind.program_folder}\\{program}"))

        step(f"{kind.name}: installed-apps entry in {kind.hive}")
        entry = self.expect_entries(kind.hive, kind.name)
        self.expect_entry_values(kind, entry)

        step(f"{kind.name}: starting the program from the shortcut")
        working_folder = self.wine.unix_path(self.places.working_folder)
        expect(not working_folder.exists(),
               f"{kind.name}: the working folder is there before the program ran")
        shortcut = self.wine.unix_path(kind.start_menu + r"\Ferdolin.lnk")
        target, folder = shortcut_fields.fields(shortcut.read_bytes())
        expect(target == f"{kind.program_folder}\\{LAUNCHER}",
               f"{kind.name}: the shortcut starts {target}")
        self.start_and_await(target, folder, working_folder / "Ferdolin.db")
        for elsewhere in (kind.program_folder, SHARED_DATA_FOLDER):
            copy = self.wine.unix_path(elsewhere + r"\Ferdolin.db")
            expect(not copy.exists(), f"{kind.name}: a working copy in {self.wine.shown(copy)}")

        another = self.add_another_user()
        step(f"{kind.name}: the entry's quiet uninstall command")
        self.uninstall_quietly(entry, kind.name)
        left = tuple(sorted(path.name for path in another.iterdir())) if another.is_dir() else ()
        expect(left == kind.left_to_another_user,
               f"{kind.name}: another user's working folder holds {' '.join(left) or 'nothing'}, "
               f"not {' '.join(kind.left_to_another_user)}")
        self.remove_another_user()
        self.expect_as_before(before, kind.name)

    def chosen_folder(self, setup):
        name = "the chosen folder"
        step("per user, in a folder of the user's choice: the upgrade goes there")
        before = self.snapshot()
        chosen = self.places.profile + r"\Lexikon"
        self.install(name, setup, "/S", f"/D={chosen}")
        self.upgrade(name, chosen, setup, "/S")
        expect(not self.wine.unix_path(self.places.per_user_folder).exists(),
               f"{name}: a second copy in the default folder")
        entry = self.expect_entries("HKCU", name)
        location = value_of(entry, "InstallLocation")
        expect(location == chosen,
               f"{name}: the entry's InstallLocation is '{location}', not '{chosen}'")
        self.uninstall_quietly(entry, name)
        self.expect_as_before(before, name)

    def portable_start(self):
        step("portable: starting the unpacked program")
        folder = self.places.profile + r"\Desktop\Ferdolin"
        unpacked = self.wine.unix_path(folder)
        unpacked.mkdir(parents=True)
        with zipfile.ZipFile(self.archive) as opened:
            opened.extractall(unpacked)
        self.start_and_await(folder + r"\Ferdolin.exe", folder, unpacked / "Ferdolin.db")
        shutil.rmtree(unpacked)


def keep_profile_inside(profile_folder):
    """Wine links the profile's Desktop, Documents and the like to the home folder. They become
    folders of the prefix: what an installer writes there is seen, and the home is left alone."""
    for entry in profile_folder.iterdir():
        if entry.is_symlink():
            entry.unlink()
            entry.mkdir()


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--installer", type=Path, required=True)
    parser.add_argument("--elevation-check-installer", type=Path, required=True)
    parser.add_argument("--portable", type=Path, required=True, help="the portable archive")
    parser.add_argument("--program", type=Path, required=True, help="the Ferdolin.exe built")
    parser.add_argument("--version", required=True, help="the version the entry must name")
    parser.add_argument("--prefix", type=Path, required=True, help="made afresh")
    return parser.parse_args()


def run_checks(arguments):
    inputs = (arguments.installer, arguments.elevation_check_installer, arguments.portable,
              arguments.program)
    missing = [str(path) for path in inputs if not path.is_file()]
    expect(not missing, f"not built: {' '.join(missing)} (the 'installer' target makes them)")
    expect(os.environ.get("DISPLAY"),
           "no display to start the program on (check-installer.sh gives one)")
    prefix = arguments.prefix.resolve()
    shutil.rmtree(prefix, ignore_errors=True)
    Path(f"{prefix}.lock").unlink(missing_ok=True)
    os.environ["WINEPREFIX"] = str(prefix)
    subprocess.run([HERE / "wine-prefix.sh", prefix], check=True)

    wine = Wine(prefix)
    places = Places(f"C:\\users\\{pwd.getpwuid(os.getuid()).pw_name}")
    keep_profile_inside(wine.unix_path(places.profile))
    setup = arguments.installer.resolve()
    elevation_check = arguments.elevation_check_installer.resolve()
    checks = InstallerChecks(wine, arguments.program, arguments.version,
                             arguments.portable.resolve(), places)
    try:
        checks.manifests(setup, elevation_check)
        checks.portable_archive()
        for kind in install_kinds(setup, elevation_check, places):
            checks.install_kind(kind)
        checks.chosen_folder(setup)
        checks.portable_start()
    finally:
        wine.kill()  # nothing outlives the check


def main():
    try:
        run_checks(parse_arguments())
    except CheckFailed as failure:
        print(f"installer check FAILED: {failure}", file=sys.stderr, flush=True)
        return 1
    step("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
