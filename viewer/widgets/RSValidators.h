#pragma once
#include <QDoubleValidator>
#include <QIntValidator>

// Integer validator that never answers Intermediate: anything outside the range is replaced
// by the bottom value and rejected.
class RSIntValidator : public QIntValidator
{
public:
    RSIntValidator(double bottom, double top, QObject *parent = nullptr);

    State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;
};

// Double validator with a hard limit on the decimals typed after the point.
class RSDoubleValidator : public QDoubleValidator
{
public:
    RSDoubleValidator(double bottom, double top, int decimals, QObject *parent = nullptr);

    State validate(QString &input, int &pos) const override;
};
