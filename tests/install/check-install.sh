#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks the layout a desktop expects, with the
# freedesktop validators, and that the menu's texts come in each of the program's languages.
#   check-install.sh BUILD_DIR LANGUAGE...
set -euo pipefail
build=$1
shift
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
id=org.example.pentarc
for file in bin/pentarc share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/48x48/apps/$id.png \
    share/icons/hicolor/256x256/apps/$id.png share/doc/pentarc/copyright \
    share/doc/pentarc/changelog.gz share/man/man1/pentarc.1.gz; do
    [ -e "$prefix/$file" ] || { echo "missing: $file"; exit 1; }
done
[ -x "$prefix/bin/pentarc" ] || { echo "bin/pentarc is not executable"; exit 1; }

out=$(desktop-file-validate "$prefix/share/applications/$id.desktop" 2>&1)
[ -z "$out" ] || { echo "$out"; exit 1; }
appstreamcli validate --pedantic --no-net "$prefix/share/metainfo/$id.metainfo.xml"
grep -q '<project_license>MIT</project_license>' "$prefix/share/metainfo/$id.metainfo.xml" ||
    { echo "metainfo: not MIT"; exit 1; }
# The launcher knows the window by its X11 class, which is the application's name.
for line in StartupNotify=true StartupWMClass=Pentarc; do
    grep -qx "$line" "$prefix/share/applications/$id.desktop" || { echo "entry: no $line"; exit 1; }
done
entry=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
for language in "$@"; do
    for key in GenericName Comment Keywords; do
        grep -q "^${key}\[${language}\]=" "$entry" || { echo "entry: no ${key}[${language}]"; exit 1; }
    done
    # AppStream names a language with a hyphen where Qt and desktop entries use an underscore.
    for element in summary p; do
        grep -q "<$element xml:lang=\"${language/_/-}\">" "$metainfo" ||
            { echo "metainfo: no $element in $language"; exit 1; }
    done
done
echo "install layout: ok"
