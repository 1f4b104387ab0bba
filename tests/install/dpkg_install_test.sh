#!/bin/sh
# Installs the Debian package with dpkg beside Debian's explain and multimon,
# which own /usr/bin/explain and /usr/bin/gen; then runs every program it
# installed with --help, shows every manual page with man, judges the bundled
# example with the installed checker, and removes the package with dpkg -r,
# leaving nothing of it behind.
# The machine's own system is never touched: dpkg installs into ROOT, a
# folder of the build tree, with a database of its own there that holds the
# two neighbours and the packages the .deb depends on, as this machine has
# them. dpkg then refuses the package just as it would on the machine if it
# shipped a file of theirs, and no other run's dpkg lock is in the way.
# Usage: dpkg_install_test.sh PACKAGE_DIR ROOT (the folder cpack wrote the
# .deb to, and one to install into, made anew)
# Skipped (77) when not root, without dpkg, man or those two packages; with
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
root=$2
set -- "$1"/*.deb
deb=$1
[ -f "$deb" ] || fail "no package in $deb"
case $root in
  /*) ;;
  *) fail "the root to install into must be an absolute path, not $root" ;;
esac
# dpkg sets every file's owner, which only root may.
[ "$(id -u)" -eq 0 ] || skip "installing a package needs root"
for tool in dpkg dpkg-deb dpkg-query man; do
  command -v $tool >/dev/null || skip "no $tool"
done
installed() {
  [ "$(dpkg-query -W -f '${db:Status-Status}' "$1" 2>/dev/null || true)" = installed ]
}
for neighbour in explain multimon; do
  installed $neighbour || skip "Debian's $neighbour is not installed"
done

rm -rf "$root"
admin=$root/var/lib/dpkg
mkdir -p "$admin/info" "$admin/updates" "$admin/triggers"
: >"$admin/available"
trap 'rm -rf "$root"' EXIT
# The neighbours with the files they own, and what the package depends on,
# each as installed here.
: >"$admin/status"
for neighbour in explain multimon; do
  dpkg-query -s $neighbour >>"$admin/status"
  echo >>"$admin/status"
  dpkg-query -L $neighbour >"$admin/info/$neighbour.list"
done
# Of alternatives, those installed; dpkg says so when none of them is.
for needed in $(dpkg-deb -f "$deb" Depends | tr ',|' '\n\n' | sed 's/(.*//; s/:.*//' | tr -d ' '); do
  installed "$needed" || continue
  dpkg-query -s "$needed" >>"$admin/status"
  echo >>"$admin/status"
done
query() { dpkg-query --admindir="$admin" "$@"; }
# Its log too stays in the root, not the machine's /var/log.
install() { dpkg --root="$root" --log="$root/dpkg.history" "$@"; }

install -i "$deb" >"$root/dpkg.log" 2>&1 || { cat "$root/dpkg.log"; fail "dpkg -i failed"; }
query -L $package >"$root/files"
version=$(query -W -f '${Version}' $package)
version=${version%-*}

# Every program says its own name in its usage, and all but the native
# checker, whose command line is its protocol, print the package's version.
grep '^/usr/bin/' "$root/files" >"$root/programs"
[ -s "$root/programs" ] || fail "the package installs no program"
while read -r program; do
  name=${program##*/}
  case $name in
    diepath-*) ;;
    *) fail "$program does not take the prefix diepath-" ;;
  esac
  [ -f "$root$program" ] || fail "dpkg did not install $program"
  code=0
  "$root$program" --help >"$root/usage" 2>&1 </dev/null || code=$?
  [ $code -lt 128 ] || fail "$name --help died with status $code"
  grep -q "$name" "$root/usage" || fail "$name --help does not name $name: $(cat "$root/usage")"
  if [ "$name" != diepath-check ]; then
    got=$("$root$program" --version) || fail "$name --version failed"
    [ "$got" = "$name $version" ] || fail "$name --version printed \"$got\", not \"$name $version\""
  fi
done <"$root/programs"

# Every page shows; each program has one.
grep '^/usr/share/man/man1/' "$root/files" >"$root/pages"
while read -r program; do
  grep -qx "/usr/share/man/man1/${program##*/}.1.gz" "$root/pages" ||
    fail "no manual page for $program"
done <"$root/programs"
while read -r page; do
  name=${page##*/}
  name=${name%.1.gz}
  man -P cat -l "$root$page" >"$root/page" 2>"$root/man.err" ||
    fail "man $name failed: $(cat "$root/man.err")"
  grep -q "$name" "$root/page" || fail "man $name does not show its page"
done <"$root/pages"

# The bundled example, accepted by the installed checker: "ok", two blanks
# and CR LF.
example=$root/usr/share/doc/$package/examples/accepted
(cd "$root" && "$root/usr/bin/diepath-check" "$example/input.txt" "$example/output.txt" \
  "$example/answer.txt" >console) || fail "the installed diepath-check did not accept the example"
printf 'ok  \r\n' | cmp -s - "$root/console" || fail "the installed diepath-check printed $(od -c "$root/console")"

# Debian's own programs are still theirs.
[ "$(query -S /usr/bin/explain)" = "explain: /usr/bin/explain" ] || fail "/usr/bin/explain changed hands"
[ "$(query -S /usr/bin/gen)" = "multimon: /usr/bin/gen" ] || fail "/usr/bin/gen changed hands"

install -r $package >"$root/dpkg.log" 2>&1 || { cat "$root/dpkg.log"; fail "dpkg -r failed"; }
status=$(query -W -f '${db:Status-Status}' $package 2>/dev/null || true)
[ -z "$status" ] || [ "$status" = not-installed ] || fail "after dpkg -r the package is $status"
while read -r file; do
  [ -d "$root$file" ] || [ ! -e "$root$file" ] || fail "dpkg -r left $file"
done <"$root/files"
[ ! -e "$root/usr/share/doc/$package" ] || fail "dpkg -r left /usr/share/doc/$package"
for neighbour in explain multimon; do
  [ "$(query -W -f '${db:Status-Status}' $neighbour 2>/dev/null || true)" = installed ] ||
    fail "$neighbour went away with the package"
done
echo "dpkg install test passed: $package $version installed beside explain and multimon, and removed"
