# SPDX-License-Identifier: MPL-2.0
# A headless Orca session around Ferdolin, driven by keyboard alone.
"""Runs inside an X display and a private D-Bus session (see orca-walk.sh). Starts the accessibility
bus, openbox, Orca with a fresh settings folder that keeps every utterance in its debug log, and
the program in a scratch folder. Keys go in through xdotool; what Orca says comes back from its log.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77  # the walk cannot run here; CTest reports it as skipped

# Loaded by Orca before its settings: no speech server (its utterances still reach the log, and
# with no audio device speech-dispatcher would hang it), no braille, no sound, no key echo, and a
# debug log that is written line by line.
CUSTOMIZATIONS = """
import orca.debug
import orca.settings
orca.settings.speechServerFactory = ""
orca.settings.speechFactoryModules = []
orca.settings.enableBraille = False
orca.settings.enableSound = False
orca.settings.enableKeyEcho = False
orca.settings.enableTutorialMessages = False
orca.debug.debugFile.reconfigure(line_buffering=True)

# With no speech server, Say All only logs its utterances. A speech server reports each one
# complete once spoken, and Orca then puts the caret at its end, as it reads on: so it does here.
import orca.speech
import orca.speechserver


# Orca 48 names in snake case what Orca 43 names in camel case.
_log_line = getattr(orca.debug, "print_message", None) or orca.debug.println


def _say_all_as_spoken(utterances, progress):
    if orca.settings.silenceSpeech:
        return
    for context, _ in utterances:
        _log_line(orca.debug.LEVEL_INFO, "SPEECH OUTPUT: '%s'" % context.utterance, True)
        context.currentOffset = context.endOffset
        progress(context.copy(), orca.speechserver.SayAllContext.COMPLETED)


orca.speech.sayAll = orca.speech.say_all = _say_all_as_spoken
"""

# An utterance, then the voice it is spoken in (None where flat review reads a whole window):
# straight after the text on Orca 43, after a space on Orca 48, which also stamps each line with
# the time.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'(?:\s*(?:\[?\{.*\}\]?|voice=\S+|None))?\s*$",
                    re.MULTILINE)
# Orca at work: an event or a key it handles ("vvvvv PROCESS" on Orca 43, "vvvvv START" on
# Orca 48), or speech. Events it ignores (the clock's ticks) do not count: Orca 43 logs none of
# them, Orca 48 logs each and then drops it as not from the focus.
ACTIVITY = re.compile(r"^vvvvv (?:PROCESS|START) |SPEECH OUTPUT:", re.MULTILINE)
DROPPED = re.compile(r"The event is not from the locus of focus\.\nTOTAL PROCESSING TIME")
# Orca brackets each piece of its work, an event or a key's handling, between a start and an end
# line; while one is open, Orca is busy, however long it logs nothing that counts as activity. On
# Orca 48 the first press of a double press runs Say All at once in its handling ("CONSUME"),
# which walks the rows in sight silently for about a second, more on a loaded machine.
BUSY_START = re.compile(r"vvvvv (?:PROCESS|CONSUME|START) ")
BUSY_END = re.compile(r"\^\^\^\^\^ (?:PROCESS|CONSUME|FINISHED) ")


def fail(message):
    print("FAIL: " + message, flush=True)
    sys.exit(1)


def skip(reason):
    print("SKIP: " + reason, flush=True)
    sys.exit(SKIP)


def other_orcas():
    found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                           capture_output=True, text=True).stdout.split()
    return [int(pid) for pid in found]


class OrcaSession:
    def __init__(self, program, arguments=()):
        for tool in ("orca", "openbox", "xdotool"):
            if shutil.which(tool) is None:
                skip(tool + " is not installed")
        self.folder = tempfile.mkdtemp(prefix="ferdolin-orca-")
        self.prefs = os.path.join(self.folder, "orca")
        os.mkdir(self.prefs)
        with open(os.path.join(self.prefs, "orca-customizations.py"), "w") as file:
            file.write(CUSTOMIZATIONS)
        self.log_path = os.path.join(self.folder, "orca.log")
        self.program_output_path = os.path.join(self.folder, "ferdolin.err")
        self.processes = []
        self.program = program
        self.arguments = list(arguments)

    # --- processes -------------------------------------------------------------------------

    def _start(self, command, **options):
        options.setdefault("stderr", subprocess.DEVNULL)
        process = subprocess.Popen(command, stdout=subprocess.DEVNULL, **options)
        self.processes.append(process)
        return process

    def _wait_for_other_orcas(self, deadline):
        while other_orcas():
            if time.monotonic() > deadline:
                skip("another Orca of this user keeps running")
            time.sleep(1)

    def start(self):
        # Orca runs once per user: wait for another run to end rather than meet it. Another run
        # can start between the look and ours, and then ours ends at once: it waits again.
        deadline = time.monotonic() + 150
        self._wait_for_other_orcas(deadline)
        self._start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        time.sleep(0.5)
        self._start(["openbox", "--sm-disable"])
        while True:
            self.orca = self._start(["orca", "-u", self.prefs, "--debug-file", self.log_path])
            # Orca greets the user once it listens; until then keys would go unheard.
            heard_by = time.monotonic() + 30
            while not self.spoken() and self.orca.poll() is None:
                if time.monotonic() > heard_by:
                    skip("Orca said nothing within 30 s of its start")
                time.sleep(0.2)
            if self.spoken():
                break
            if not other_orcas():
                skip("Orca ended at start (status %d)" % self.orca.returncode)
            self._wait_for_other_orcas(deadline)
        self.wait_quiet()
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           QT_ACCESSIBILITY="1")
        mark = self.mark()
        with open(self.program_output_path, "w") as output:
            self.ferdolin = self._start([os.path.abspath(self.program)] + self.arguments,
                                        cwd=self.folder, env=environment, stderr=output)
        return self.wait_for_speech(mark, "Ferdolin:", "the main window's announcement", 120)

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
        shutil.rmtree(self.folder, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.stop()

    # --- what Orca says --------------------------------------------------------------------

    def _log(self):
        try:
            with open(self.log_path, encoding="utf-8", errors="replace") as file:
                return file.read()
        except FileNotFoundError:
            return ""

    def mark(self):
        """A place in the log; spoken(mark) gives what was said after it."""
        return len(self._log())

    def logged(self, mark=0):
        """Orca's log after the mark: what it did, the objects it came upon."""
        return self._log()[mark:]

    def spoken(self, mark=0):
        return SPEECH.findall(self._log()[mark:])

    def wait_quiet(self, quiet=1.0, timeout=20.0):
        """Waits until Orca has finished what it was handling and then handled nothing for
        `quiet` seconds."""
        deadline = time.monotonic() + timeout
        size, since = -1, time.monotonic()
        while time.monotonic() < deadline:
            if self.ferdolin_ended():
                fail("Ferdolin ended (status %d)" % self.ferdolin.returncode)
            log = self._log()
            now = len(ACTIVITY.findall(log)) - len(DROPPED.findall(log))
            busy = len(BUSY_START.findall(log)) > len(BUSY_END.findall(log))
            if now != size or busy:
                size, since = now, time.monotonic()
            elif time.monotonic() - since >= quiet:
                return
            time.sleep(0.1)
        fail("Orca did not fall quiet within %.0f s" % timeout)

    def wait_for_speech(self, mark, text, what, timeout=20.0):
        deadline = time.monotonic() + timeout
        while not any(text in line for line in self.spoken(mark)):
            if time.monotonic() > deadline:
                fail("Orca never said %r (%s); it said: %r" % (text, what, self.spoken(mark)))
            if self.ferdolin_ended():
                fail("Ferdolin ended (status %d)" % self.ferdolin.returncode)
            time.sleep(0.1)
        self.wait_quiet()
        return self.spoken(mark)

    def program_output(self):
        """What the program has written on its error output."""
        with open(self.program_output_path, encoding="utf-8", errors="replace") as file:
            return file.read()

    def ferdolin_ended(self):
        return getattr(self, "ferdolin", None) is not None and self.ferdolin.poll() is not None

    # --- the keyboard ----------------------------------------------------------------------

    def key(self, *keys):
        """Presses each key in turn, and returns what Orca said in answer."""
        mark = self.mark()
        for key in keys:
            subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True)
            self.wait_quiet()
        return self.spoken(mark)

    def key_until(self, text, *keys, timeout=180.0):
        """Presses the keys, and waits until Orca says the text: for keys that keep it busy
        longer than a pause in its log shows."""
        mark = self.mark()
        for key in keys:
            subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True)
        return self.wait_for_speech(mark, text, "after " + " ".join(keys), timeout)

    def double_key(self, key):
        """Presses the key twice in quick succession, as Orca's double-press commands want."""
        mark = self.mark()
        subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", "80", key, key],
                       check=True)
        self.wait_quiet()
        return self.spoken(mark)

    def timed_key(self, key, after, timeout=60.0):
        """Presses the key and returns the seconds until Orca says something past the
        utterance `after`, then waits until it falls quiet."""
        mark = self.mark()
        start = time.monotonic()
        subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True)
        while True:
            said = self.spoken(mark)
            heard = [i for i, line in enumerate(said) if after in line]
            if heard and len(said) > heard[0] + 1:
                elapsed = time.monotonic() - start
                break
            if time.monotonic() - start > timeout:
                fail("Orca said nothing after %r within %.0f s of %s: %r"
                     % (after, timeout, key, said))
            if self.ferdolin_ended():
                fail("Ferdolin ended (status %d)" % self.ferdolin.returncode)
            time.sleep(0.02)
        self.wait_quiet()
        return elapsed, self.spoken(mark)

    def type(self, text):
        mark = self.mark()
        subprocess.run(["xdotool", "type", "--delay", "50", text], check=True)
        self.wait_quiet()
        return self.spoken(mark)

    def pointer(self, *arguments):
        subprocess.run(["xdotool"] + list(arguments), check=True)
