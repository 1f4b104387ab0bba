#!/bin/sh
# lintian on the Debian package: no error and no warning. The checkers'
# static linking is overridden in the package itself, with its reason.
# Usage: lintian_test.sh PACKAGE_DIR (the folder cpack wrote the .deb to)
# Skipped (77) without lintian; with CHECK_DEBIAN_TESTS=required, as in CI,
# that is a failure.
set -eu
skip() {
  echo "lintian test skipped: $1"
  [ "${CHECK_DEBIAN_TESTS:-}" != required ] || exit 1
  exit 77
}
command -v lintian >/dev/null || skip "no lintian"
set -- "$1"/*.deb
[ -f "$1" ] || { echo "no package in $1"; exit 1; }

# lintian warns about running as root, on standard error only.
report=$(lintian --display-info --show-overrides "$1" 2>/dev/null) || true
echo "$report"
if echo "$report" | grep -q '^[EW]: '; then
  echo "lintian reports errors or warnings on $1"
  exit 1
fi
# Every override is used, so none hides a tag it was not meant for.
if echo "$report" | grep -q 'unused-override\|mismatched-override'; then
  echo "an override in the package matches nothing"
  exit 1
fi
