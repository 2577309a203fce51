#!/usr/bin/env bash
# Runs a program as on a machine without the package's recommendations: no PulseAudio and no ALSA
# library, no Qt translations. In a mount namespace of its own (as root, or in a user namespace
# where the kernel allows one) every file of theirs reads as empty, so loading one fails as loading
# a missing one does; the rest of the machine is left as it is. The program keeps this process.
#   without_recommends.sh PROGRAM [ARGUMENT...]
# Exits with 77 when no mount namespace can be had.
set -euo pipefail
[ $# -ge 1 ] || {
  echo "usage: without_recommends.sh PROGRAM [ARGUMENT...]" >&2
  exit 2
}

# Run only inside the new namespace: the libraries as the dynamic loader finds them by name, the
# files their names lead to, and Qt's translation catalogues, each covered by /dev/null.
hide='set -euo pipefail
hidden=$(
  {
    ldconfig -p | awk '"'"'$1 ~ /^lib(pulse|pulse-simple|asound)\.so/ { print $NF }'"'"'
    find /usr/share /usr/lib -path "*/qt6/translations/*.qm" 2>/dev/null || true
  } | while read -r path; do realpath -e "$path" 2>/dev/null || true; done | sort -u
)
for file in $hidden; do
  mount --bind /dev/null "$file"
  if [ -s "$file" ]; then
    echo "without_recommends.sh: $file is still there" >&2
    exit 1
  fi
done
echo "without_recommends.sh: $(echo "$hidden" | grep -c . || true) files hidden" >&2
exec "$@"'

if [ "$(id -u)" -eq 0 ] && unshare --mount --propagation private true 2>/dev/null; then
  exec unshare --mount --propagation private -- bash -c "$hide" without_recommends.sh "$@"
elif unshare --user --map-root-user --mount --propagation private true 2>/dev/null; then
  exec unshare --user --map-root-user --mount --propagation private -- bash -c "$hide" without_recommends.sh "$@"
fi
echo "without_recommends.sh: no mount namespace here" >&2
exit 77
