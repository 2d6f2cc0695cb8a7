#!/usr/bin/env bash
# 'make uninstall': removes the files that 'make install' recorded as it put them in place, and
# nothing that a Debian package owns. If the record names such a file (the package was
# installed over a 'make install' with the same prefix, or the record is not ours), nothing is
# removed: the package manager takes care of its files.
#   uninstall.sh <record>
set -uo pipefail
record=${1:?usage: uninstall.sh <record written by make install>}

if [ ! -f "$record" ]; then
    echo "Nothing to uninstall: $record is written by 'make install'." >&2
    exit 1
fi

files=()
while IFS= read -r line || [ -n "$line" ]; do
    [ -z "$line" ] && continue
    if [ "${line:0:1}" != / ]; then
        echo "Not uninstalling anything: $record names '$line', which is not an absolute path." >&2
        exit 1
    fi
    files+=("$line")
done <"$record"

# The names under which dpkg may know a file. On a merged /usr, /bin is /usr/bin, and a
# package registers whichever name it was built with; a folder on the way may be a link.
names_of() {
    local f=$1 real
    echo "$f"
    real=$(realpath -m -- "$f")
    [ "$real" != "$f" ] && echo "$real"
    case $real in
        /usr/bin/* | /usr/sbin/* | /usr/lib/* | /usr/lib32/* | /usr/lib64/* | /usr/libx32/*)
            echo "${real#/usr}" ;;
        /bin/* | /sbin/* | /lib/* | /lib32/* | /lib64/* | /libx32/*)
            echo "/usr$real" ;;
    esac
}

# Owners of all of them in one query. dpkg-query -S takes shell patterns: escape them.
declare -A file_of=()
queries=()
for f in "${files[@]}"; do
    while IFS= read -r name; do
        file_of[$name]=$f
        queries+=("$(printf '%s' "$name" | sed 's/[][*?\\]/\\&/g')")
    done < <(names_of "$f")
done

declare -A owner_of=()
if [ ${#queries[@]} -gt 0 ] && command -v dpkg-query >/dev/null; then
    # "pkg1, pkg2: /path" per owned path; diversions are reported as "diversion by ...".
    while IFS= read -r line; do
        case $line in "diversion by "*) continue ;; esac
        path=${line#*: }
        [ -n "${file_of[$path]:-}" ] && owner_of[${file_of[$path]}]=${line%%: *}
    done < <(dpkg-query -S "${queries[@]}" 2>/dev/null)
fi

if [ ${#owner_of[@]} -gt 0 ]; then
    for f in "${files[@]}"; do
        [ -n "${owner_of[$f]:-}" ] &&
            echo "Not removing $f: it belongs to the Debian package ${owner_of[$f]}." >&2
    done
    echo "Nothing was uninstalled: remove the package with apt-get, and check $record." >&2
    exit 1
fi

left=()
for f in "${files[@]}"; do
    if [ -e "$f" ] || [ -L "$f" ]; then
        rm -fv -- "$f" || left+=("$f")
    fi
done
if [ ${#left[@]} -gt 0 ]; then
    printf '%s\n' "${left[@]}" >"$record"
    echo "Some files could not be removed; $record now lists them." >&2
    exit 1
fi
rm -f -- "$record"
