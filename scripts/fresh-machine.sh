#!/usr/bin/env bash
# Proves the README's test command on a brand-new Debian 12 machine: makes a minimal root with
# debootstrap (minbase + git + ca-certificates) from this machine's own Debian mirror, clones the
# committed checkout into it and runs `bash scripts/test.sh` there as CI does: as root, CI=true,
# no LANG, no HOME, no standard input. Unmounts everything it mounted, checks nothing under the
# root is still mounted, deletes the root and exits with the suite's status.
# Usage: bash scripts/fresh-machine.sh [--keep] [PRESET]   (as root, or prefix sudo)
set -euo pipefail

# All of it in one function, so that bash has read the whole script before running any of it
# (editing the checkout during a run must not change the run).
main() {
  cd "$(dirname "$0")/.."
  repo=$(pwd)

  keep=false
  if [ "${1:-}" = --keep ]; then keep=true; shift; fi
  preset=${1:-default}
  suite=bookworm   # Debian 12

  if [ "$(id -u)" -ne 0 ]; then
    echo "fresh-machine.sh: run as root, or prefix sudo" >&2
    exit 2
  fi
  bash scripts/install-packages.sh debootstrap

  # The Debian sites this machine's apt already uses (one-line or deb822 sources alike).
  mapfile -t sources < <(apt-get indextargets --format '$(TARGET_OF) $(SITE) $(RELEASE)' |
    awk -v s="$suite" '$1 == "deb" && ($3 == s || $3 ~ "^" s "-") { print $2, $3 }' | sort -u)
  mirror=$(printf '%s\n' "${sources[@]}" | awk -v s="$suite" '$2 == s { print $1; exit }')
  if [ -z "$mirror" ]; then
    echo "fresh-machine.sh: apt's sources name no Debian '$suite' mirror" >&2
    exit 2
  fi

  root=$(mktemp -d /var/tmp/animal-swap-fresh.XXXXXX)

  mounts_under_root() {
    # Mount points are the second field; /proc/mounts escapes spaces, and our root has none.
    awk -v r="$root" '$2 == r || index($2, r "/") == 1 { print $2 }' /proc/mounts
  }

  clean_up() {
    # Ours, and any that debootstrap left behind, the last mounted first.
    local point
    for point in $(mounts_under_root | tac); do
      umount -R "$point" 2>/dev/null || umount -R -l "$point" 2>/dev/null || true
    done
    if [ -n "$(mounts_under_root)" ]; then
      echo "fresh-machine.sh: still mounted, $root left in place:" >&2
      mounts_under_root >&2
      return 1
    fi
    if $keep; then
      echo "fresh-machine.sh: kept $root"
    else
      rm -rf --one-file-system "$root"
    fi
  }
  trap 'clean_up || exit 3' EXIT

  mount_into() {  # mount_into TARGET MOUNT-ARGUMENTS...
    local target=$root/$1
    shift
    mkdir -p "$target"
    mount "$@" "$target"
  }

  echo "fresh-machine.sh: debootstrap $suite from $mirror into $root"
  debootstrap --variant=minbase --include=git,ca-certificates "$suite" "$root" "$mirror" \
    >"$root.debootstrap.log" 2>&1 || { tail -n 20 "$root.debootstrap.log" >&2; exit 2; }
  rm -f "$root.debootstrap.log"
  printf 'deb %s main\n' "${sources[@]}" >"$root/etc/apt/sources.list"
  cp /etc/resolv.conf "$root/etc/resolv.conf"

  mount_into proc -t proc proc
  mount_into sys -t sysfs sysfs
  mount_into dev --bind /dev
  mount_into dev/pts --bind /dev/pts

  # Only what is committed goes in, as a fresh clone would have it.
  git clone --quiet --no-hardlinks "$repo" "$root/root/animal-swap"
  echo "fresh-machine.sh: bash scripts/test.sh $preset (commit $(git -C "$repo" rev-parse --short HEAD))"
  status=0
  chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    CI=true bash -c "cd /root/animal-swap && bash scripts/test.sh $preset" </dev/null || status=$?
  echo "fresh-machine.sh: the suite exited with $status"
  exit "$status"
}

main "$@"
