#!/usr/bin/env bash
# check-package.sh BUILD_DIR VERSION: the Debian package as a user gets it. CPack makes it from
# the built tree; lintian and the desktop and AppStream validators check it; it is unpacked,
# its manual pages are rendered and its brisklo-clean cleans a small tree.
set -euo pipefail
build_dir=$1
version=$2

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cd "$build_dir"
deb=brisklo_${version}_$(dpkg --print-architecture).deb
rm -f "$deb"
cpack -G DEB >cpack.log 2>&1 || { cat cpack.log; fail "cpack"; }
[ -f "$deb" ] || fail "cpack made no $deb"
echo "== $deb: $(dpkg-deb -f "$deb" Depends)"
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || fail "no dependencies from dpkg-shlibdeps"

echo "== lintian --pedantic (fails on errors and on any hardening tag)"
lintian_status=0
findings=$(lintian --display-info --pedantic --fail-on error "$deb" 2>&1) || lintian_status=$?
grep -v 'running with root privileges' <<<"$findings" || true
[ "$lintian_status" -eq 0 ] || fail "lintian found errors"
! grep -q ' hardening-' <<<"$findings" || fail "the programs are not built hardened"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
dpkg-deb -x "$deb" "$root"

echo "== desktop-file-validate, appstreamcli validate"
desktop-file-validate "$root/usr/share/applications/brisklo.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/com.tarnwick.brisklo.metainfo.xml"

echo "== man -l"
for page in brisklo brisklo-clean; do
    file=$root/usr/share/man/man1/$page.1.gz
    [ -f "$file" ] || fail "no manual page $page(1)"
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$file" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$page(1): $warnings"
    LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$file" 2>/dev/null | grep -q "^NAME" ||
        fail "$page(1) renders empty"
done

echo "== the unpacked programs"
for program in brisklo brisklo-clean; do
    answer=$("$root/usr/bin/$program" --version)
    [ "$answer" = "$program $version" ] || fail "$program --version said '$answer'"
done
tree=$work/tree
mkdir -p "$tree/Docs" "$tree/.Trashes/501"
printf 'x' >"$tree/.DS_Store"
printf 'xy' >"$tree/Docs/._notes.txt"
printf 'keep' >"$tree/Docs/notes.txt"
printf 'abc' >"$tree/.Trashes/501/a.txt"
report=$(HOME=$work/home XDG_CONFIG_HOME=$work/home/.config "$root/usr/bin/brisklo-clean" "$tree")
echo "$report"
[ ! -e "$tree/.DS_Store" ] && [ ! -e "$tree/Docs/._notes.txt" ] && [ ! -e "$tree/.Trashes" ] ||
    fail "the rules' files are still there"
[ -f "$tree/Docs/notes.txt" ] || fail "a file the rules do not select was removed"
grep -qx "Total files removed: 3" <<<"$report" || fail "wrong figures"
echo "PASS: the package"
