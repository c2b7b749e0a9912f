#!/usr/bin/env bash
# SPDX-License-Identifier: MPL-2.0
# Prints this machine's enabled binary package sources, one line per suite.
# The sources are the "deb" ones, read from /etc/apt in both the one-line and the deb822 form;
# each line reads:
#   [OPTIONS] URI SUITE COMPONENT...
# so that a caller can write them out again as "deb" or "deb-src" lines and use whatever mirror
# or proxy the machine is set up with. The options part is there only when the source has one
# (the deb822 Signed-By becomes signed-by=).
# Usage: tools/apt-sources.sh [SUITE...]   (only the named suites, in the order of the sources)
set -euo pipefail
apt_dir="${FERDOLIN_APT_DIR:-/etc/apt}"

one_line_sources() {
  local file
  for file in "$apt_dir/sources.list" "$apt_dir"/sources.list.d/*.list; do
    [ -f "$file" ] || continue
    awk '
      $1 == "deb" {
        options = ""
        i = 2
        if ($i ~ /^\[/) {
          options = $i
          while ($i !~ /\]$/) { i++; options = options " " $i }
          i++
        }
        uri = $i; suite = $(i + 1); components = ""
        for (k = i + 2; k <= NF && $k !~ /^#/; k++) components = components " " $k
        print (options == "" ? "" : options " ") uri " " suite components
      }' "$file"
  done
}

deb822_sources() {
  local file
  for file in "$apt_dir"/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    awk '
      function stanza_done(  n, m, k, j, s, u, options) {
        if (types ~ /(^| )deb( |$)/ && enabled != "no") {
          options = signed_by == "" ? "" : "[signed-by=" signed_by "] "
          n = split(uris, u, " ")
          m = split(suites, s, " ")
          for (j = 1; j <= n; j++)
            for (k = 1; k <= m; k++) print options u[j] " " s[k] components
        }
        types = uris = suites = components = enabled = signed_by = ""
      }
      /^[ \t]*#/ { next }
      /^[ \t]*$/ { stanza_done(); next }
      /^[ \t]/ { next }                       # a continued field: an inline key
      { key = tolower($1); $1 = "" }
      key == "types:" { types = $0 }
      key == "uris:" { uris = $0 }
      key == "suites:" { suites = $0 }
      key == "components:" { components = $0 }
      key == "enabled:" { enabled = tolower($2) }
      key == "signed-by:" { signed_by = ($2 ~ /^\// ? $2 : "") }
      END { stanza_done() }' "$file"
  done
}

{
  one_line_sources
  deb822_sources
} | if [ $# -eq 0 ]; then cat; else
  awk -v wanted="$*" '
    BEGIN { n = split(wanted, w, " "); for (k = 1; k <= n; k++) keep[w[k]] = 1 }
    { line = $0; sub(/^\[[^]]*\] /, "", line); split(line, field, " ") }
    field[2] in keep'
fi
