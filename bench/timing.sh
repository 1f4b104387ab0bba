# Wall-clock helpers the judge's benches share; sourced, not run.

now() { date +%s%N; }

# Items a second since $1 (from now) for $2 items, to one decimal.
rate_since() {
  awk -v n="$2" -v t="$(($(now) - $1))" 'BEGIN { printf "%.1f\n", n * 1e9 / t }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
