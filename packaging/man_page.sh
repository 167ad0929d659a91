#!/usr/bin/env bash
# Writes the program's man page to standard output: its options and subcommands come from
# the program's own --help, so the page says what the program does; the rest from the
# page's template, whose @VERSION@, @SYNOPSIS@, @OPTIONS@ and @SUBCOMMANDS@ lines are filled.
# Written to OUT compressed as Debian keeps man pages (gzip -9n: no name, no time).
#   packaging/man_page.sh PROGRAM TEMPLATE OUT.gz
set -euo pipefail
program=$1 template=$2 out=$3

# The entries of one help text's Options and Positionals as roff paragraphs. An entry's name
# fills the first 30 columns; a longer name has a line of its own and its text on the next.
# A subcommand's own help option is left out: the page says it once, for the program.
entries() { # [subcommand]
  awk -v subcommand="${1:-}" '
    function roff(s) { gsub(/\\/, "\\e", s); gsub(/-/, "\\-", s); return s }
    function trim(s) { sub(/^ +/, "", s); sub(/ +$/, "", s); return s }
    function entry(name, text,   word, rest) {
      if (subcommand != "" && name ~ /^-h,--help/) { skip = 1; return }
      skip = 0
      word = name; rest = ""
      if (index(name, " ")) { word = substr(name, 1, index(name, " ") - 1); rest = substr(name, index(name, " ") + 1) }
      print ".TP"
      print "\\fB" roff(word) "\\fR" (rest == "" ? "" : " \\fI" roff(rest) "\\fR")
      if (text != "") print roff(text)
    }
    /^(Options|Positionals):$/ { listing = 1; next }
    /^[A-Z][a-z]*:$/ { listing = 0; next }
    !listing { next }
    /^                              [^ ]/ { if (!skip) print roff(substr($0, 31)); next }
    /^  [^ ]/ {
      if (length($0) > 30 && substr($0, 30, 1) == " " && substr($0, 31, 1) != " ")
        entry(trim(substr($0, 3, 28)), substr($0, 31))
      else
        entry(trim($0), "")
    }
  '
}

help=$("$program" --help)
version=$("$program" --version)
subcommands=$(printf '%s\n' "$help" | awk '/^Subcommands:$/ { on = 1; next } on && /^  [^ ]/ { print $1 }')

synopsis() {
  printf '.B inkwall\n[\\fIOPTIONS\\fR]\n'
  for sub in $subcommands; do
    printf '.br\n.B inkwall %s\n' "${sub//-/\\-}"
    "$program" "$sub" --help | awk 'NR == 2 { sub(/^Usage: inkwall [^ ]+ ?/, ""); gsub(/\[/, "[\\fI"); gsub(/\]/, "\\fR]"); print }'
  done
}

subcommand_sections() {
  for sub in $subcommands; do
    local text
    text=$("$program" "$sub" --help)
    printf '.SS "inkwall %s"\n' "${sub//-/\\-}"
    printf '%s\n' "$text" | head -1 | sed 's/\\/\\e/g; s/-/\\-/g'
    printf '%s\n' "$text" | entries "$sub"
  done
}

page() {
  local line
  while IFS= read -r line; do
    case "$line" in
      @SYNOPSIS@) synopsis ;;
      @OPTIONS@) printf '%s\n' "$help" | entries ;;
      @SUBCOMMANDS@) subcommand_sections ;;
      *) printf '%s\n' "${line//@VERSION@/${version#inkwall }}" ;;
    esac
  done <"$template"
}

page | gzip -9n >"$out.part"
mv "$out.part" "$out"
