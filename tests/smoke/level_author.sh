#!/usr/bin/env bash
# The level authoring command line on the bundled assets: every subcommand writes what it
# says and exits 0; a write that cannot happen and a bad command line exit non-zero.
#   level_author.sh LEVEL_AUTHOR ASSETS
set -u
tool=$1
assets=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

check() { # description, then a command that must succeed
    local what=$1
    shift
    if "$@"; then echo "pass $what"; else echo "FAIL $what"; failures=$((failures + 1)); fi
}
author() { "$tool" --assets "$assets" --out "$work/out" "$@" >"$work/log" 2>&1; }
levels=$(ls "$assets"/qvk_guan_qia/ab_*.cd | wc -l)

check "encode exits 0" author encode qvk_guan_qia/ab_0001.cd
check "encode writes the stored level" grep -q "\[row_count\]" "$work/out/level/ab_0001.cd"
check "encode reads a path on disk" author encode "$assets/qvk_guan_qia/ab_0002.cd"

check "convert exits 0" author convert
check "convert writes every level" test "$(ls "$work"/out/level/guanqia_001_*.level | wc -l)" -eq "$levels"
check "convert prints its counts" grep -qx "$levels written, 0 failed" "$work/log"

check "reorder exits 0" author reorder
check "reorder writes the table" test "$(wc -l <"$work/out/_qqq_vvv_kkk_ccc_ddd_0675")" -eq $((levels + 1))
check "reorder writes every level" test "$(ls "$work"/out/level_new_order/*.level | wc -l)" -eq "$levels"

check "report exits 0" author report
check "report has a line per level" test "$(wc -l <"$work/out/_qqq_vvv_kkk_ccc_ddd_0674")" -eq "$levels"
check "report starts every level" bash -c "! grep -q ':invalid$' '$work/out/_qqq_vvv_kkk_ccc_ddd_0674'"

cat >"$work/map.tmx" <<'TMX'
<?xml version="1.0" encoding="UTF-8"?>
<map version="1.0" width="3" height="2">
 <layer name="symbol" width="3" height="2">
  <data encoding="csv">
4,12,0,
9,11,3
</data>
 </layer>
</map>
TMX
check "tmx exits 0" author tmx symbol "$work/map.tmx"
check "tmx writes the section" test "$(cat "$work/out/level/symbol.section")" = "$(printf '0,H,-1,\n5,*,,')"
check "tmx without the layer exits 1" bash -c "! '$tool' --assets '$assets' --out '$work/out' tmx jelly '$work/map.tmx' >/dev/null 2>&1"

mkdir -p "$work/blocked/level/guanqia_001_0001.level"
"$tool" --assets "$assets" --out "$work/blocked" convert >"$work/log" 2>&1
status=$?
check "a failed write exits 1" test "$status" -eq 1
check "a failed write is printed" grep -q "^failed .*guanqia_001_0001.level$" "$work/log"

"$tool" --assets "$assets" frobnicate >/dev/null 2>&1
status=$?
check "a bad command line exits 2" test "$status" -eq 2

"$tool" --assets "$assets" reorder >"$work/log" 2>&1
status=$?
temp_dir=$(sed -n 's|^wrote \(.*\)/_qqq_vvv_kkk_ccc_ddd_0675$|\1|p' "$work/log")
check "without --out a new temporary directory is used" test "$status" -eq 0 -a -d "$temp_dir"
[ -n "$temp_dir" ] && rm -rf "$temp_dir"

echo "$failures failed"
exit $((failures > 0))
