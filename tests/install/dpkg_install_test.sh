#!/bin/sh
# Installs the Debian package with dpkg beside Debian's explain and multimon,
# which own /usr/bin/explain and /usr/bin/gen; then runs every program it
# installed with --help, shows every manual page with man, judges the bundled
# example with the installed checker, and removes the package with dpkg -r,
# leaving nothing of it behind.
# Usage: dpkg_install_test.sh PACKAGE_DIR (the folder cpack wrote the .deb to)
# Skipped (77) when not root, without dpkg, man or those two packages, or
# with the package installed already (it is then not ours to remove); with
# CHECK_DEBIAN_TESTS=required, as in CI, a skip is a failure.
set -eu
package=die-path-checker
skip() {
  echo "dpkg install test skipped: $1"
  [ "${CHECK_DEBIAN_TESTS:-}" != required ] || exit 1
  exit 77
}
fail() {
  echo "dpkg install test: $1"
  exit 1
}
set -- "$1"/*.deb
deb=$1
[ -f "$deb" ] || fail "no package in $deb"
[ "$(id -u)" -eq 0 ] || skip "installing a package needs root"
for tool in dpkg dpkg-query man flock; do
  command -v $tool >/dev/null || skip "no $tool"
done
installed() {
  [ "$(dpkg-query -W -f '${db:Status-Status}' "$1" 2>/dev/null || true)" = installed ]
}
for neighbour in explain multimon; do
  installed $neighbour || skip "Debian's $neighbour is not installed"
done

# One such test at a time on the machine, whichever build runs it. The lock
# is on dpkg's own folder, so no file is made for it; dpkg locks by other
# means.
exec 9</var/lib/dpkg
flock -w 600 9 || fail "another install test held the lock for 10 minutes"
status=$(dpkg-query -W -f '${db:Status-Status}' $package 2>/dev/null || true)
[ -z "$status" ] || [ "$status" = not-installed ] ||
  skip "$package is on this machine already ($status)"

scratch=$(mktemp -d)
ours=0
cleanup() {
  [ $ours -eq 0 ] || dpkg --purge $package >/dev/null 2>&1 || true
  rm -rf "$scratch"
}
trap cleanup EXIT

dpkg -i "$deb" >"$scratch/dpkg.log" 2>&1 || { cat "$scratch/dpkg.log"; fail "dpkg -i failed"; }
ours=1
dpkg-query -L $package >"$scratch/files"
version=$(dpkg-query -W -f '${Version}' $package)
version=${version%-*}

# Every program says its own name in its usage, and all but the native
# checker, whose command line is its protocol, print the package's version.
grep '^/usr/bin/' "$scratch/files" >"$scratch/programs"
[ -s "$scratch/programs" ] || fail "the package installs no program"
while read -r program; do
  name=${program##*/}
  case $name in
    diepath-*) ;;
    *) fail "$program does not take the prefix diepath-" ;;
  esac
  code=0
  "$program" --help >"$scratch/usage" 2>&1 </dev/null || code=$?
  [ $code -lt 128 ] || fail "$name --help died with status $code"
  grep -q "$name" "$scratch/usage" || fail "$name --help does not name $name: $(cat "$scratch/usage")"
  if [ "$name" != diepath-check ]; then
    got=$("$program" --version) || fail "$name --version failed"
    [ "$got" = "$name $version" ] || fail "$name --version printed \"$got\", not \"$name $version\""
  fi
done <"$scratch/programs"

# Every page shows; each program has one.
grep '^/usr/share/man/man1/' "$scratch/files" >"$scratch/pages"
while read -r program; do
  grep -qx "/usr/share/man/man1/${program##*/}.1.gz" "$scratch/pages" ||
    fail "no manual page for $program"
done <"$scratch/programs"
while read -r page; do
  name=${page##*/}
  name=${name%.1.gz}
  man -P cat "$name" >"$scratch/page" 2>"$scratch/man.err" || fail "man $name failed: $(cat "$scratch/man.err")"
  grep -q "$name" "$scratch/page" || fail "man $name does not show its page"
done <"$scratch/pages"

# The bundled example, accepted by the installed checker: "ok", two blanks
# and CR LF.
example=/usr/share/doc/$package/examples/accepted
(cd "$scratch" && /usr/bin/diepath-check "$example/input.txt" "$example/output.txt" \
  "$example/answer.txt" >console) || fail "the installed diepath-check did not accept the example"
printf 'ok  \r\n' | cmp -s - "$scratch/console" || fail "the installed diepath-check printed $(od -c "$scratch/console")"

# Debian's own programs are still theirs.
[ "$(dpkg-query -S /usr/bin/explain)" = "explain: /usr/bin/explain" ] || fail "/usr/bin/explain changed hands"
[ "$(dpkg-query -S /usr/bin/gen)" = "multimon: /usr/bin/gen" ] || fail "/usr/bin/gen changed hands"

dpkg -r $package >"$scratch/dpkg.log" 2>&1 || { cat "$scratch/dpkg.log"; fail "dpkg -r failed"; }
ours=0
status=$(dpkg-query -W -f '${db:Status-Status}' $package 2>/dev/null || true)
[ -z "$status" ] || [ "$status" = not-installed ] || fail "after dpkg -r the package is $status"
while read -r file; do
  [ -d "$file" ] || [ ! -e "$file" ] || fail "dpkg -r left $file"
done <"$scratch/files"
[ ! -e /usr/share/doc/$package ] || fail "dpkg -r left /usr/share/doc/$package"
for neighbour in explain multimon; do
  installed $neighbour || fail "$neighbour went away with the package"
done
echo "dpkg install test passed: $package $version installed beside explain and multimon, and removed"
