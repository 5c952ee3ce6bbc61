# Function calls: naive recursive Fibonacci, two calls per step.
def fib(n):
    return n if n < 2 else fib(n - 1) + fib(n - 2)


print(fib(33))
