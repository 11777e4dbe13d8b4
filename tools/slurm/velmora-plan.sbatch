#!/bin/bash
# Runs a velmora-hdr plan as a Slurm job array: one array task per set.
#
#   velmora-hdr batch --plan plan.jsonl -o /shared/out /shared/card
#   sbatch --array=1-$(grep -c . plan.jsonl) tools/slurm/velmora-plan.sbatch plan.jsonl
#
# Slurm gives each task its number in SLURM_ARRAY_TASK_ID, which `run`
# reads. `%50` after the range (--array=1-2000%50) keeps at most 50 sets
# running at once. The plan, the photos and the output folder must be on a
# file system every node sees, at the same paths.
#
# A set that finished before is left alone, so after a cancelled or failed
# job the same command finishes the rest. Exit status per task: 0 written
# or already done, 1 the set failed (its message is in the task's log),
# 2 the plan or the task number is wrong.
#SBATCH --job-name=velmora-plan
#SBATCH --output=velmora-plan-%A_%a.log
#SBATCH --cpus-per-task=2
#SBATCH --mem=4G
#SBATCH --time=00:30:00
set -euo pipefail

plan=${1:?usage: sbatch --array=1-N velmora-plan.sbatch PLAN}
# VELMORA_HDR points at another build of the program.
exec "${VELMORA_HDR:-velmora-hdr}" run --plan "$plan"
