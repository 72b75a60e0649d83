#!/usr/bin/env bash
# The player's language end to end: the menu's captions and a toast follow LANG, LC_ALL wins
# over LANG, --language over both, and a locale without a table gives English.
# Usage: language-run.sh PROGRAM
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# the menu, then the map, where the locked America answers with a toast
cat > "$work/script.txt" <<STEPS
wait 0.3
dump $work/menu.txt
tap /Canvas/ButtonPlay
wait 0.5
tap /Canvas/Button (2)
wait 0.5
dump $work/map.txt
quit
STEPS
run() {  # EXPECTED_CAPTION EXPECTED_TOAST_START [ENV...] -- [OPTIONS...]
  local caption=$1 toast=$2
  shift 2
  local envs=()
  while [ "$1" != "--" ]; do envs+=("$1"); shift; done
  shift
  rm -rf "$work/data"
  env -u LC_ALL -u LC_MESSAGES -u LANG "${envs[@]}" "$program" --headless --data-dir "$work/data" \
    --script "$work/script.txt" "$@" 2>/dev/null
  grep -q "ButtonOptions/Text active .* text \"$caption\"" "$work/menu.txt" \
    || { echo "menu not in '$caption' for ${envs[*]} $*"; exit 1; }
  grep -q "TextToast active .* text \"$toast" "$work/map.txt" \
    || { echo "toast not '$toast' for ${envs[*]} $*"; grep TextToast "$work/map.txt"; exit 1; }
}
run "Options" "This is lock!" --
run "オプション" "まだロックされています！" LANG=ja_JP.UTF-8 --
run "選項" "這裡還沒解鎖！" LANG=ja_JP.UTF-8 LC_ALL=zh_TW.UTF-8 --
run "选项" "这里还没解锁！" LANG=ja_JP.UTF-8 -- --language zh_CN
run "Options" "This is lock!" LANG=fr_FR.UTF-8 --
echo "language-run: ok"
